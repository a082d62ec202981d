#include "kvoui/controls/UI_ControlView.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/Theme.hpp"
#include "kvoui/ui/UI_SubView.hpp"
#include "kvoui/utility/RulerBase.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

namespace {

namespace kc = kvoui::controls;
namespace uc = uit::controls;
using kvoui::ui::MessageT;
using kvoui::ui::UI_MouseEvent;
using kvoui::ui::UI_Node;

/// Records the change messages and interactive change kinds a control sends.
struct Recorder {
    int changes = 0;
    std::vector<int> kinds;
    std::vector<double> valuesAtKind;

    void Listen(kc::UI_ControlView& control) {
        control.NotifyWhenChanged(boost::make_shared<boost::function<void(MessageT<UI_Node>*)>>(
            [this](MessageT<UI_Node>*) { ++changes; }));
        if (auto* interactive = dynamic_cast<kc::UI_InteractiveControlView*>(&control)) {
            interactive->NotifyWhenChangedInteractively(
                boost::make_shared<boost::function<void(MessageT<UI_Node>*)>>(
                    [this, interactive](MessageT<UI_Node>* m) {
                        kinds.push_back(dynamic_cast<kc::UI_InteractiveControlChangedMessage*>(m)
                                            ->GetChangeMessage());
                        valuesAtKind.push_back(interactive->GetValue());
                    }));
        }
    }
};

struct InputCase {
    const char* input;
    bool accepted;
    double valueAfter;
    int changes;
    std::vector<int> kinds;
};

// Each control goes through this once: the recorder it registers lives only for the call.
template <class Control>
void RunInputs(const char* what, Control& control, const std::vector<InputCase>& cases) {
    Recorder recorder;
    recorder.Listen(control);
    for (const InputCase& c : cases) {
        SCOPED_TRACE(std::string(what) + " <- " + c.input);
        recorder.changes = 0;
        recorder.kinds.clear();
        std::string error;
        EXPECT_EQ(control.UI_UserInput(c.input, error), c.accepted) << error;
        EXPECT_EQ(error.empty(), c.accepted) << error;
        EXPECT_DOUBLE_EQ(control.GetValue(), c.valueAfter);
        EXPECT_EQ(recorder.changes, c.changes);
        EXPECT_EQ(recorder.kinds, c.kinds);
    }
}

TEST(UI_ControlView, UserInputTakesTheNotificationPathOfEachControl) {
    boost::intrusive_ptr<kc::UI_Checkbox> check(new kc::UI_Checkbox());
    RunInputs("check box", *check,
              {
                  {"1", true, 1, 1, {}},
                  {"1", true, 1, 0, {}}, // already ticked: no click
                  {"click", true, 0, 1, {}},
                  {"maybe", false, 0, 0, {}},
              });

    boost::intrusive_ptr<kc::UI_RadioButton> radio(new kc::UI_RadioButton());
    RunInputs("radio button", *radio,
              {
                  {"click", true, 1, 1, {}},
                  {"1", true, 1, 1, {}}, // every click notifies, selected or not
                  {"0", false, 1, 0, {}},
              });

    boost::intrusive_ptr<kc::UI_Popup> popup(new kc::UI_Popup());
    popup->SetItems({u"Low", u"Medium", u"High"});
    RunInputs("popup", *popup,
              {
                  {"High", true, 2, 1, {}},
                  {"High", true, 2, 0, {}}, // the same item: no message
                  {"#0", true, 0, 1, {}},
                  {"medium", true, 1, 1, {}}, // letter case does not count
                  {"2", false, 1, 0, {}},     // a bare number is a text, not an index
                  {"#3", false, 1, 0, {}},
                  {"#1.5", false, 1, 0, {}},
                  {"Ultra", false, 1, 0, {}},
              });
    // An item whose text is a number is chosen by its text, never taken for an index.
    boost::intrusive_ptr<kc::UI_Popup> sizes(new kc::UI_Popup());
    sizes->SetItems({u"4", u"2", u"1"});
    RunInputs("popup of numbers", *sizes,
              {
                  {"1", true, 2, 1, {}},
                  {"#1", true, 1, 1, {}},
                  {"3", false, 1, 0, {}},
              });
    boost::intrusive_ptr<kc::UI_Popup> always(new kc::UI_Popup());
    always->SetItems({u"Low", u"Medium", u"High"});
    always->SetAlwaysNotify(true);
    RunInputs("popup always notifying", *always, {{"Low", true, 0, 1, {}}});

    // A latching text button is a toggle: 0 and 1 are the state to reach.
    boost::intrusive_ptr<kc::UI_TextButton> toggle(new kc::UI_TextButton());
    RunInputs("toggle", *toggle,
              {
                  {"1", true, 1, 1, {}},
                  {"1", true, 1, 0, {}}, // already on: no click
                  {"0", true, 0, 1, {}},
                  {"click", true, 1, 1, {}},
                  {"maybe", false, 1, 0, {}},
              });
    boost::intrusive_ptr<kc::UI_TextButton> push(new kc::UI_TextButton());
    push->GetAppearance().springLoaded = true;
    RunInputs("push button", *push, {{"click", true, 0, 1, {}}, {"1", false, 0, 0, {}}});

    boost::intrusive_ptr<kc::UI_HotTextNumber> hot(new kc::UI_HotTextNumber());
    hot->SetMinValue(-10);
    hot->SetMaxValue(10);
    RunInputs("hot text", *hot,
              {
                  {"2.5", true, 2.5, 0, {0, 2}},
                  {"10", true, 10, 0, {0, 2}},
                  {"10.5", false, 10, 0, {}},
                  {"abc", false, 10, 0, {}},
                  {"nan", false, 10, 0, {}},
              });
    boost::intrusive_ptr<kc::UI_HotTextNumber> unbounded(new kc::UI_HotTextNumber());
    unbounded->SetMinValue(10);
    unbounded->SetMaxValue(-10); // an empty range takes any value
    RunInputs("hot text without range", *unbounded,
              {
                  {"1e6", true, 1e6, 0, {0, 2}},
                  {"1e39", false, 1e6, 0, {}}, // beyond a float: a parameter would get inf
              });

    boost::intrusive_ptr<uc::UI_EditNumber> slider(new uc::UI_EditNumber());
    slider->SetMinMaxValue(0, 100);
    RunInputs("edit number", *slider,
              {
                  {"40", true, 40, 0, {0, 2}},
                  {"drag:80", true, 80, 0, {0, 1, 1, 1, 2}},
                  {"drag:101", false, 80, 0, {}},
              });

    boost::intrusive_ptr<kc::UI_DisclosureTriangleButton> disclosure(
        new kc::UI_DisclosureTriangleButton());
    RunInputs("disclosure triangle", *disclosure,
              {
                  {"1", true, 1, 1, {0, 1, 2}},
                  {"open", true, 1, 0, {}},
                  {"click", true, 0, 1, {0, 1, 2}},
              });
    EXPECT_FALSE(disclosure->GetDownState());

    boost::intrusive_ptr<kc::UI_StaticText> text(new kc::UI_StaticText());
    RunInputs("static text", *text, {{"hello", false, 0, 0, {}}});
}

TEST(UI_ControlView, DisabledOrHiddenControlsRefuseInput) {
    boost::intrusive_ptr<kc::UI_Checkbox> check(new kc::UI_Checkbox());
    Recorder recorder;
    recorder.Listen(*check);
    std::string error;
    check->SetDisabled(true);
    EXPECT_FALSE(check->UI_UserInput("1", error));
    EXPECT_EQ(error, "the control is disabled");
    EXPECT_FALSE(check->UI_UserClick());
    check->SetDisabled(false);
    boost::intrusive_ptr<UI_Node> parent(new UI_Node());
    parent->ChildPushBack(check);
    parent->UI_Show(false);
    EXPECT_FALSE(check->UI_UserInput("1", error));
    EXPECT_EQ(error, "the control is hidden");
    EXPECT_EQ(recorder.changes, 0);
    EXPECT_FALSE(check->IsChecked());
}

TEST(UI_ControlView, MouseInputReachesTheSameHandlers) {
    boost::intrusive_ptr<kc::UI_Checkbox> check(new kc::UI_Checkbox());
    check->UI_SetLocalRectF({0, 0, 100, 20});
    Recorder recorder;
    recorder.Listen(*check);
    UI_MouseEvent down{UI_MouseEvent::Type::kDown, {5, 5}};
    UI_MouseEvent upOutside{UI_MouseEvent::Type::kUp, {500, 5}};
    UI_MouseEvent up{UI_MouseEvent::Type::kUp, {5, 5}};
    check->UI_DoMouseEvent(down);
    check->UI_DoMouseEvent(upOutside); // released outside: no click
    EXPECT_EQ(recorder.changes, 0);
    check->UI_DoMouseEvent(down);
    check->UI_DoMouseEvent(up);
    EXPECT_EQ(recorder.changes, 1);
    EXPECT_TRUE(check->IsChecked());

    boost::intrusive_ptr<uc::UI_EditNumber_Horizontal> slider(
        new uc::UI_EditNumber_Horizontal(true, true, true, false, 0));
    slider->SetMinMaxValue(0, 100);
    slider->UI_SetLocalRectF({0, 0, 300, 30});
    auto track = slider->GetSliderRect();
    ASSERT_GT(track.width, 0.0f);
    Recorder sliding;
    sliding.Listen(*slider);
    float y = track.top + 2;
    slider->UI_DoMouseEvent({UI_MouseEvent::Type::kDown, {track.left, y}});
    slider->UI_DoMouseEvent({UI_MouseEvent::Type::kDrag, {track.left + track.width / 2, y}});
    slider->UI_DoMouseEvent({UI_MouseEvent::Type::kUp, {track.left + track.width / 2, y}});
    EXPECT_EQ(sliding.kinds, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_DOUBLE_EQ(slider->GetValue(), 50.0);
    slider->SetInvertSlider(true);
    slider->UI_DoMouseEvent({UI_MouseEvent::Type::kDown, {track.left, y}});
    slider->UI_DoMouseEvent({UI_MouseEvent::Type::kUp, {track.left, y}});
    EXPECT_DOUBLE_EQ(slider->GetValue(), 100.0);
}

TEST(UI_ControlView, SettingValuesFromCodeNotifiesNobody) {
    boost::intrusive_ptr<kc::UI_Popup> popup(new kc::UI_Popup());
    popup->SetItems({u"32", u"64"});
    Recorder recorder;
    recorder.Listen(*popup);
    popup->SetValue(1);
    EXPECT_EQ(popup->GetShownText(), u"64");
    popup->SetValueString(u"128", true); // not an item: shown as it is
    EXPECT_EQ(popup->GetValue(), -1.0);
    EXPECT_EQ(popup->GetShownText(), u"128");
    popup->SetValueString(u"32", true);
    EXPECT_EQ(popup->GetValue(), 0.0);
    for (double beyond : {2.0, -1.0, 1e300, std::nan("")}) { // values that select no item
        popup->SetValue(beyond);
        EXPECT_EQ(popup->GetShownText(), u"");
    }
    EXPECT_EQ(recorder.changes, 0);

    boost::intrusive_ptr<kc::UI_TextButton> button(new kc::UI_TextButton());
    button->SetValue(1);
    EXPECT_TRUE(button->GetDownState());
    button->SetValue(0);
    EXPECT_FALSE(button->GetDownState());

    boost::intrusive_ptr<uc::UI_OptionalView> optional(new uc::UI_OptionalView());
    for (int i = 0; i < 3; ++i) {
        optional->ChildPushBack(new UI_Node());
    }
    optional->SetVisibleChildIndex(2);
    EXPECT_FALSE(optional->ChildAt(0)->UI_IsVisible());
    EXPECT_TRUE(optional->ChildAt(2)->UI_IsVisible());
    optional->SetVisibleChildIndex(9); // past the children: all hidden
    EXPECT_FALSE(optional->ChildAt(2)->UI_IsVisible());
}

TEST(UI_ControlView, AHandlerAddedDuringANotificationRunsFromTheNextOne) {
    boost::intrusive_ptr<kc::UI_Checkbox> check(new kc::UI_Checkbox());
    int late = 0;
    auto lateHandler = boost::make_shared<boost::function<void(MessageT<UI_Node>*)>>(
        [&late](MessageT<UI_Node>*) { ++late; });
    bool added = false;
    check->NotifyWhenChanged(
        boost::make_shared<boost::function<void(MessageT<UI_Node>*)>>([&](MessageT<UI_Node>*) {
            if (!added) {
                added = true;
                check->NotifyWhenChanged(lateHandler);
            }
        }));
    check->UI_UserClick();
    EXPECT_EQ(late, 0);
    check->UI_UserClick();
    EXPECT_EQ(late, 1);
}

TEST(UI_ControlView, ControlsDrawTheirTextsAndValues) {
    kvoui::pintel::RecordingSupplier supplier;
    auto surface = supplier.CreateRecordingSurface(400, 100);
    kvoui::pintel::Pintel context(&supplier, surface.get());
    boost::intrusive_ptr<kc::UI_Checkbox> check(new kc::UI_Checkbox());
    check->SetText(u"Link Sliders");
    check->UI_SetLocalRectF({0, 0, 200, 20});
    check->UI_Draw(&context);
    boost::intrusive_ptr<uc::UI_EditNumber> slider(new uc::UI_EditNumber());
    slider->SetDecimalPlaces(1);
    slider->SetUnitLabel(u"dB");
    slider->SetValue(-3.25);
    slider->SetRulerType(kvoui::utility::RulerBase::Type::kLinear);
    slider->UI_SetLocalRectF({0, 0, 300, 30});
    slider->UI_Draw(&context);
    std::vector<UTF16String> texts;
    for (const auto& op : surface->GetOperations(kvoui::pintel::DrawOp::Kind::kText)) {
        texts.push_back(op.text);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"Link Sliders"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"-3.2"), texts.end()); // printf rounding
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"dB"), texts.end());
}

TEST(UI_ControlView, PicturesFollowTheThemeInForce) {
    // Each request records the variant asked for; the answer is empty, so drawing falls back.
    std::vector<std::pair<std::string, bool>> asked;
    auto supply = boost::make_shared<boost::function<void(MessageT<const UI_Node>*)>>(
        [&](MessageT<const UI_Node>* message) {
            if (auto* m = dynamic_cast<kc::UI_PictureSupplyMessage*>(message)) {
                asked.emplace_back(m->GetImageName(), m->WantsDarkVariant());
            }
        });
    boost::intrusive_ptr<kvoui::ui::UI_SubView> panel(new kvoui::ui::UI_SubView);
    boost::intrusive_ptr<kc::UI_PictureButton> button(new kc::UI_PictureButton);
    button->SetImageName("P_Plus");
    button->SetImageSupplyFunction(supply);
    boost::intrusive_ptr<kc::UI_StaticImage> image(new kc::UI_StaticImage);
    image->SetImageName("P_Minus");
    image->SetImageSupplyFunction(supply);
    panel->ChildPushBack(button);
    panel->ChildPushBack(image);
    auto request = [&] {
        asked.clear();
        button->RequestImage();
        image->RequestImage();
        return asked;
    };
    using Asked = std::vector<std::pair<std::string, bool>>;
    // No theme: the default table is dark.
    EXPECT_EQ(request(), (Asked{{"P_Plus", true}, {"P_Minus", true}}));
    // A light theme on the panel reaches both; a dark theme of the button's own overrides it.
    boost::intrusive_ptr<kvoui::ui::Theme> light(new kvoui::ui::Theme);
    light->SetDark(false);
    panel->UI_SetTheme(light);
    EXPECT_EQ(request(), (Asked{{"P_Plus", false}, {"P_Minus", false}}));
    button->UI_SetTheme(new kvoui::ui::Theme);
    EXPECT_EQ(request(), (Asked{{"P_Plus", true}, {"P_Minus", false}}));
}

TEST(RulerBase, MapsValuesAndKeepsTickListsBounded) {
    kvoui::utility::LinearRuler linear;
    linear.SetValueRange(-100, 100);
    EXPECT_DOUBLE_EQ(linear.ValueToFraction(0), 0.5);
    EXPECT_DOUBLE_EQ(linear.FractionToValue(0.25), -50);
    EXPECT_EQ(linear.GetTickValues(6), (std::vector<double>{-100, -50, 0, 50, 100}));
    linear.SetValueRange(100, -100); // turned round
    EXPECT_DOUBLE_EQ(linear.ValueToFraction(100), 0.0);

    kvoui::utility::LogarithmicRuler log;
    log.SetValueRange(20, 20000);
    EXPECT_NEAR(log.ValueToFraction(632.455532), 0.5, 1e-9);
    EXPECT_TRUE(std::isnan(log.ValueToFraction(0)));
    log.SetValueRange(0, 20000); // no logarithm of 0: nothing to map, no ticks
    EXPECT_TRUE(log.GetTickValues(6).empty());

    // Extreme ranges give a short list, fast, instead of looping.
    for (auto [lo, hi] :
         {std::pair{0.0, 1e300}, std::pair{-1e308, 1e308}, std::pair{1.0, 1.0 + 1e-12}}) {
        linear.SetValueRange(lo, hi);
        EXPECT_LE(linear.GetTickValues(6).size(), 12u);
    }
    log.SetValueRange(1e-300, 1e300);
    EXPECT_LE(log.GetTickValues(6).size(), 30u);
}

} // namespace

#pragma once

#include "kvoui/controls/UI_ControlView.hpp"

namespace kvoui::controls {

/// A line (or lines) of text. Its value is its text (`SetValue` with a text).
class UI_StaticText : public UI_ControlView {
public:
    using UI_ControlView::SetValue;
    /// Sets the text shown.
    void SetValue(const UTF16String& text) {
        text_ = text;
        UI_Invalidate();
    }
    const UTF16String& GetText() const { return text_; }
    /// Alignment 0 left, 1 centre, 2 right.
    void SetAlignment(int alignment) {
        alignment_ = alignment;
        UI_Invalidate();
    }
    int GetAlignment() const { return alignment_; }
    void SetTextTruncation(int truncation) { truncation_ = truncation; }
    int GetTextTruncation() const { return truncation_; }
    void SetFontSize(float size) {
        fontSize_ = size;
        UI_Invalidate();
    }
    float GetFontSize() const { return fontSize_; }
    /// A multi-line text is drawn from the top of the frame and broken between words where a
    /// line would be wider than the frame; either kind starts a new line at each line break.
    void SetMultiLine(bool on) {
        multiLine_ = on;
        UI_Invalidate();
    }
    bool GetMultiLine() const { return multiLine_; }

    ShownValue GetShownValue() const override {
        return ShownValue::Text(kvocore::utility::UTF16to8(text_));
    }
    const char* GetControlClassName() const override { return "UI_StaticText"; }
    void UI_Draw(pintel::Pintel* context) const override;

private:
    UTF16String text_;
    int alignment_ = 0;
    int truncation_ = 0;
    float fontSize_ = 11.0f;
    bool multiLine_ = false;
};

/// A picture, asked for by image name through the image supply function when drawn.
class UI_StaticImage : public UI_ControlView {
public:
    void SetImageName(const std::string& name) {
        imageName_ = name;
        UI_Invalidate();
    }
    const std::string& GetImageName() const { return imageName_; }
    void SetImageSupplyFunction(ui::ConstMessageHandler handler) { supply_ = std::move(handler); }
    const ui::ConstMessageHandler& GetImageSupplyFunction() const { return supply_; }
    /// Asks the supply function for the picture; null without one or when it gives none.
    boost::intrusive_ptr<pintel::ImageInterface> RequestImage() const;

    ShownValue GetShownValue() const override { return {}; }
    const char* GetControlClassName() const override { return "UI_StaticImage"; }
    void UI_Draw(pintel::Pintel* context) const override;

private:
    std::string imageName_;
    ui::ConstMessageHandler supply_;
};

/// A thin separating line along the longer side of its frame.
class UI_Divider : public UI_ControlView {
public:
    ShownValue GetShownValue() const override { return {}; }
    const char* GetControlClassName() const override { return "UI_Divider"; }
    void UI_Draw(pintel::Pintel* context) const override;
};

/// A framed box that holds other nodes.
class UI_OutlineBox : public UI_ControlView {
public:
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    float GetCornerRadius() const { return cornerRadius_; }
    ShownValue GetShownValue() const override { return {}; }
    const char* GetControlClassName() const override { return "UI_OutlineBox"; }
    void UI_Draw(pintel::Pintel* context) const override;

private:
    float cornerRadius_ = 0.0f;
};

} // namespace kvoui::controls

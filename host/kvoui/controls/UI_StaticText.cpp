#include "kvoui/controls/UI_StaticText.hpp"

#include "kvoui/controls/ControlDrawing.hpp"

namespace kvoui::controls {

void UI_StaticText::UI_Draw(pintel::Pintel* context) const {
    // A multi-line text flows from the top, broken between words to the frame's width. A
    // single-line one is centred in the frame; one wider than its frame is broken between
    // words too, rather than set smaller or cut, its lines centred together.
    const RectF r = UI_GetLocalRectF(false);
    drawing::WrappedText(context, text_, r, alignment_, fontSize_,
                         drawing::TextColor(UI_IsEnabled()), !multiLine_);
}

boost::intrusive_ptr<pintel::ImageInterface> UI_StaticImage::RequestImage() const {
    if (!supply_ || !*supply_ || imageName_.empty()) {
        return {};
    }
    // The picture follows the theme in force for this image.
    UI_PictureSupplyMessage message(this, imageName_, ui::IsDarkTheme(UI_GetTheme()));
    (*supply_)(&message);
    return message.GetImage();
}

void UI_StaticImage::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    auto image = RequestImage();
    if (image && context && context->GetSurfacePtr()) {
        context->GetSurfacePtr()->DrawImage(*image, r, UI_IsEnabled() ? 1.0f : 0.5f);
        return;
    }
    // No picture: a crossed frame with the image name, so the place stays visible.
    drawing::Frame(context, r, drawing::FrameColor(false));
    drawing::Line(context, 0, 0, r.width, r.height, drawing::FrameColor(false));
    drawing::Line(context, 0, r.height, r.width, 0, drawing::FrameColor(false));
    drawing::Text(context, kvocore::utility::UTF8to16(imageName_), r, 1, 9.0f,
                  drawing::TextColor(true));
}

void UI_Divider::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    if (r.width >= r.height) {
        drawing::Line(context, 0, r.height / 2, r.width, r.height / 2, drawing::FrameColor(true));
    } else {
        drawing::Line(context, r.width / 2, 0, r.width / 2, r.height, drawing::FrameColor(true));
    }
}

void UI_OutlineBox::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    drawing::Frame(context, RectF(0.5f, 0.5f, r.width - 1, r.height - 1),
                   drawing::FrameColor(UI_IsEnabled()));
}

} // namespace kvoui::controls

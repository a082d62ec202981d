#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "kvoui/pintel/DrawingInterfaces.hpp"
#include "kvoui/ui/MessageT.hpp"
#include "kvoui/ui/UI_Node.hpp"

namespace kvoui::controls {

class UI_ControlView;

/// Sent to a control's change handlers after its value changed through the user (a click, a
/// choice) or through `NotifyChanged`.
class UI_ControlChangedMessage : public ui::MessageT<ui::UI_Node> {
public:
    explicit UI_ControlChangedMessage(UI_ControlView* control);
    /// The control whose value changed.
    UI_ControlView* GetControl() const { return control_; }

private:
    UI_ControlView* control_;
};

/// Sent to a control's interactive-change handlers during a user's edit. The change kind is
/// 0 when the edit starts, 1 while it goes on, 2 or 3 when it ends.
class UI_InteractiveControlChangedMessage : public UI_ControlChangedMessage {
public:
    enum ChangeKind {
        kChangeStarted = 0,
        kChangeContinues = 1,
        kChangeEnded = 2,
        kChangeEndedOther = 3
    };

    UI_InteractiveControlChangedMessage(UI_ControlView* control, int kind)
        : UI_ControlChangedMessage(control), kind_(kind) {}
    /// The change kind (see ChangeKind).
    int GetChangeMessage() const { return kind_; }

private:
    int kind_;
};

/// Sent by static images and picture buttons to ask for the picture of an image name. The
/// handler answers with `SetImage`; a message left without an image draws a placeholder.
class UI_PictureSupplyMessage : public ui::MessageT<const ui::UI_Node> {
public:
    UI_PictureSupplyMessage(const ui::UI_Node* sender, std::string imageName, bool dark = false)
        : MessageT(sender), imageName_(std::move(imageName)), dark_(dark) {}

    /// The base name of the picture asked for (for example "P_Reset_Sm").
    const std::string& GetImageName() const { return imageName_; }
    /// True when the dark variant of the picture is wanted.
    bool WantsDarkVariant() const { return dark_; }

    void SetImage(boost::intrusive_ptr<pintel::ImageInterface> image) { image_ = std::move(image); }
    const boost::intrusive_ptr<pintel::ImageInterface>& GetImage() const { return image_; }

private:
    std::string imageName_;
    bool dark_;
    boost::intrusive_ptr<pintel::ImageInterface> image_;
};

} // namespace kvoui::controls

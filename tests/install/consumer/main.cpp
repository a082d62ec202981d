// Opens one editor as a host would, lets its poll run, checks that the view follows a parameter
// changed elsewhere, and closes it. Prints "consumer: ok" and exits 0 when all of that worked.
#include <cstdio>

#include <boost/intrusive_ptr.hpp>

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/ComponentTable.hpp"

int main() {
    kvoui::pintel::RecordingSupplier supplier;
    oxcui::module::Initialize(&supplier);
    int status = 1;
    {
        const oxc::ComponentDescription* component = oxc::FindComponent("StereoExpander");
        if (component == nullptr) {
            std::puts("consumer: no StereoExpander component");
            return 1;
        }
        auto filter = oxc::CreateStandInFilter(*component);
        auto view = oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(filter);
        if (!view) {
            std::puts("consumer: the factory gave no view");
            return 1;
        }
        boost::intrusive_ptr<kvoui::ui::UI_Node> window(new kvoui::ui::UI_Node);
        window->UI_SetEventRecipient(true);
        window->ChildPushBack(view);
        filter->SetValue(1, 250.0f);
        kvoui::ui::UI_NodeManager::Get()->AdvanceTime(0.05);
        const bool synced = !filter->GetCalls(oxc::FilterCall::Kind::Sync).empty();
        window->ChildRemoveAll();
        view.reset();
        if (synced) {
            std::puts("consumer: ok");
            status = 0;
        } else {
            std::puts("consumer: the view never synchronised a parameter");
        }
    }
    oxcui::module::Terminate();
    return status;
}

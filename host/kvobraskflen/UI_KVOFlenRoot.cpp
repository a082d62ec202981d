#include "kvobraskflen/UI_KVOFlenRoot.hpp"

#include <exception>
#include <utility>

#include "script/sheet_t.hpp"

namespace kvobraskflen {

UI_FlenViewHolder::UI_FlenViewHolder(std::shared_ptr<velmor::sheet_t> sheet,
                                     std::shared_ptr<velmor::sheet_t> layoutSheet)
    : sheet_(std::move(sheet)), layoutSheet_(std::move(layoutSheet)) {
    // Widget refreshes, then visibility changes, then the recalculation of the layout.
    firstPending_ = &root_.PushNested(true);
    secondPending_ = &root_.PushNested(true);
    root_.Push([] {});
    recalcSlot_ = &root_.calls.back();
}

UI_FlenViewHolder::~UI_FlenViewHolder() {
    DisconnectAll();
}

boost::intrusive_ptr<kvoui::ui::UI_Node>
UI_FlenViewHolder::GetControl(const UTF16String& identifier) const {
    auto found = controls_.find(kvocore::utility::UTF16to8(identifier));
    return found == controls_.end() ? nullptr : found->second;
}

velmor::sheet_t* UI_FlenViewHolder::FindSheetOf(velmor::name_t cell) const {
    for (velmor::sheet_t* sheet : {layoutSheet_.get(), sheet_.get()}) {
        if (sheet && (sheet->has_input(cell) || sheet->has_interface(cell)))
            return sheet;
    }
    // Constants and logic cells are readable by name only; `get` tells whether they exist.
    for (velmor::sheet_t* sheet : {layoutSheet_.get(), sheet_.get()}) {
        if (!sheet)
            continue;
        try {
            sheet->get(cell);
            return sheet;
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

bool UI_FlenViewHolder::IsSettable(velmor::name_t cell) const {
    velmor::sheet_t* sheet = FindSheetOf(cell);
    return sheet && sheet->has_input(cell);
}

namespace {

/// `cell` of `sheet`, or nothing when the sheet cannot give it.
velmor::any_regular_t ReadCellOf(velmor::sheet_t& sheet, velmor::name_t cell) {
    try {
        return sheet.get(cell);
    } catch (const std::exception&) {
        return velmor::any_regular_t();
    }
}

} // namespace

void UI_FlenViewHolder::MonitorCell(velmor::name_t cell,
                                    boost::function<void(const velmor::any_regular_t&)> callback) {
    // The sheets in the order of `FindSheetOf`, each asked once what the cell is there: a
    // panel watches a few hundred cells as it opens.
    for (velmor::sheet_t* sheet : {layoutSheet_.get(), sheet_.get()}) {
        if (!sheet)
            continue;
        if (sheet->has_interface(cell)) {
            connections_.push_back(sheet->monitor_value(cell, std::move(callback)));
            return;
        }
        if (sheet->has_input(cell)) {
            callback(ReadCellOf(*sheet, cell));
            settableWatches_.push_back({cell, std::move(callback)});
            return;
        }
    }
    // Constants and logic cells have no monitor and no writes: their value is shown once.
    if (velmor::sheet_t* sheet = FindSheetOf(cell))
        callback(ReadCellOf(*sheet, cell));
}

void UI_FlenViewHolder::SetCell(velmor::name_t cell, const velmor::any_regular_t& value) {
    if (released_)
        return;
    velmor::sheet_t* sheet = FindSheetOf(cell);
    if (!sheet || !sheet->has_input(cell))
        return;
    sheet->set(cell, value);
    sheet->update();
    // By index, over the watches there were: a callback may add watches (which grows the
    // vector) or release the holder (which empties it).
    const std::size_t count = settableWatches_.size();
    for (std::size_t i = 0; i < count && i < settableWatches_.size(); ++i) {
        const Watch watch = settableWatches_[i];
        watch.callback(ReadCell(watch.cell));
    }
    if (*recalcSlot_) // an owner may have emptied it
        FlushDeferredCallsIfPending(*this);
}

velmor::any_regular_t UI_FlenViewHolder::ReadCell(velmor::name_t cell) const {
    velmor::sheet_t* sheet = FindSheetOf(cell);
    return sheet ? ReadCellOf(*sheet, cell) : velmor::any_regular_t();
}

void UI_FlenViewHolder::RegisterControl(const std::string& identifier,
                                        boost::intrusive_ptr<kvoui::ui::UI_Node> node) {
    controls_[identifier] = std::move(node);
}

ResourceBytes UI_FlenViewHolder::ReadResource(velmor::name_t file) const {
    if (!provider_)
        return ResourceBytes();
    return provider_(file);
}

void UI_FlenViewHolder::DisconnectAll() {
    released_ = true;
    for (boost::signals2::connection& connection : connections_)
        connection.disconnect();
    connections_.clear();
    settableWatches_.clear();
}

void FlushDeferredCallsIfPending(UI_FlenViewHolder& holder) {
    if (holder.IsDirty() || !holder.GetFirstPendingQueue().order.empty() ||
        !holder.GetSecondPendingQueue().order.empty()) {
        holder.SetDirty(false);
        FlushDeferredCalls(holder.GetRootQueue());
    }
    holder.SetDirty(false);
}

UI_KVOFlenRoot::UI_KVOFlenRoot(std::shared_ptr<velmor::sheet_t> sheet,
                               std::shared_ptr<velmor::sheet_t> layoutSheet)
    : holder_(std::make_unique<UI_FlenViewHolder>(std::move(sheet), std::move(layoutSheet))) {}

UI_KVOFlenRoot::~UI_KVOFlenRoot() {
    Release();
    placeables_.clear();
    adapters_.clear();
}

velmor::poly_copyable_interface*
UI_KVOFlenRoot::AddAdapter(std::unique_ptr<UI_KVOClientWidgetFlenAdapter> adapter) {
    adapters_.push_back(std::move(adapter));
    holder_->AddWidget(adapters_.back().get());
    placeables_.push_back(
        std::make_unique<velmor::poly_placeable_instance<UI_KVOClientWidgetFlenAdapter*>>(
            adapters_.back().get()));
    return placeables_.back().get();
}

void UI_KVOFlenRoot::Release() {
    holder_->DisconnectAll();
}

} // namespace kvobraskflen

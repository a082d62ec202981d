/*
 * Supplies the function that turns a widget kind and its parameters into an adapter. It asks the
 * container, control and number makers in that order and returns the first adapter made; a null
 * from the last maker goes back to the caller.
 */
#include "uit/flen/AdapterFactory.hpp"

#include <utility>

#include "uit/flen/FlenAdapter.hpp"

namespace uit::flen {

kvobraskflen::ClientWidgetAdapterFactory GetAdapterFactoryProc() {
    return [](velmor::name_t kind, velmor::dictionary_t&& parameters,
              const kvobraskflen::WidgetNode&, const kvobraskflen::FactoryToken& token)
               -> std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter> {
        // A maker takes the parameters only when it makes the adapter.
        if (auto adapter = MakeContainerAdapter(kind, std::move(parameters), token))
            return adapter;
        if (auto adapter = MakeControlAdapter(kind, std::move(parameters), token))
            return adapter;
        return MakeNumberAdapter(kind, std::move(parameters), token);
    };
}

} // namespace uit::flen

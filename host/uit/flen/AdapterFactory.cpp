#include "uit/flen/AdapterFactory.hpp"

#include "uit/flen/FlenAdapter.hpp"

namespace uit::flen {

kvobraskflen::ClientWidgetAdapterFactory GetAdapterFactoryProc() {
    return [](velmor::name_t kind, const velmor::dictionary_t& parameters,
              const kvobraskflen::WidgetNode&, const kvobraskflen::FactoryToken& token)
               -> std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter> {
        if (auto adapter = MakeContainerAdapter(kind, parameters, token))
            return adapter;
        if (auto adapter = MakeControlAdapter(kind, parameters, token))
            return adapter;
        return MakeNumberAdapter(kind, parameters, token);
    };
}

} // namespace uit::flen

#include "uit/flen/AdapterFactory.hpp"

namespace uit::flen {

kvobraskflen::ClientWidgetAdapterFactory GetAdapterFactoryProc() {
    return [](velmor::name_t, const velmor::dictionary_t&, const kvobraskflen::WidgetNode&,
              const kvobraskflen::FactoryToken&) {
        return std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter>();
    };
}

} // namespace uit::flen

#pragma once

// A started binder with the stand-in graphics manager's client-container procedures installed.

#include <string>

#include "engines/HOV/ClientContainers.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace gfx_test {

class ClientContainers : public StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        engines::client_containers::Install(lookup_);
        engines::client_containers::ClearEngineCalls();
    }
    void TearDown() override {
        engines::client_containers::Uninstall();
        StartedBinder::TearDown();
    }
};

/// The text of an error a procedure returned; "" when it returned none.
inline std::string Message(xub::XUBError error) {
    if (error == nullptr) {
        return "";
    }
    const XUB_T_MT::CXUBError e(error);
    return e.what();
}

} // namespace gfx_test

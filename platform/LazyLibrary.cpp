/*
 * Opens the library at the first address() call and keeps the handle, so later calls only look up
 * a name.
 */
#include "LazyLibrary.h"

#include "Errors.h"
#include "Translate.h"

#include <dlfcn.h>

namespace platform {

LazyLibrary::LazyLibrary(std::string soname)
    : m_soname(std::move(soname))
{}

// Kept open: a function taken from it may be called until the end.
LazyLibrary::~LazyLibrary() = default;

void *LazyLibrary::address(const char *name)
{
    if (!m_handle) {
        // RTLD_NOW makes an unresolved symbol fail here, not in a later call. After a failure the
        // handle stays null, so the next call tries again.
        m_handle = ::dlopen(m_soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char *why = ::dlerror();
            throw zelk::Exception(
                zelk::WithArgs(zelk::translate("LazyLibrary", "The library %1 cannot be loaded: %2"),
                               {m_soname, why ? why : zelk::translate("LazyLibrary", "unknown error")}));
        }
    }
    ::dlerror();
    void *symbol = ::dlsym(m_handle, name);
    if (!symbol)
        throw zelk::Exception(
            zelk::WithArgs(zelk::translate("LazyLibrary", "The library %1 has no function %2"), {m_soname, name}));
    return symbol;
}

bool LazyLibrary::Loaded(const std::string &soname)
{
    // RTLD_NOLOAD opens nothing new, but a handle it finds counts as a reference, given back
    // below.
    void *handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    ::dlclose(handle);
    return true;
}

} // namespace platform

#include "LazyLibrary.h"

#include "Errors.h"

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
        m_handle = ::dlopen(m_soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char *why = ::dlerror();
            throw zelk::Exception("The library " + m_soname + " cannot be loaded: " + (why ? why : "unknown error"));
        }
    }
    ::dlerror();
    void *symbol = ::dlsym(m_handle, name);
    if (!symbol)
        throw zelk::Exception("The library " + m_soname + " has no function " + name);
    return symbol;
}

bool LazyLibrary::Loaded(const std::string &soname)
{
    void *handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    ::dlclose(handle);
    return true;
}

} // namespace platform

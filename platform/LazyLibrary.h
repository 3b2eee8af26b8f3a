#pragma once
// A shared library that the program opens the first time it needs one of
// its functions, not at start. The metafile readers are used by few alarms
// and the sound library only once an alarm plays a sound; linked in, each
// would be loaded and relocated at every start, and its pages would stay in
// memory all day. The functions are looked up by name, with the types their
// headers give them, and a library or a function that is missing raises an
// error that names it.

#include <string>

namespace platform {

class LazyLibrary {
public:
    // The library by its soname (libwmf-0.2.so.7); nothing is opened yet.
    explicit LazyLibrary(std::string soname);
    ~LazyLibrary();
    LazyLibrary(const LazyLibrary &) = delete;
    LazyLibrary &operator=(const LazyLibrary &) = delete;

    // The function of that name; opens the library on first use. Raises
    // zelk::Exception when either cannot be found.
    template <typename Function>
    Function *Symbol(const char *name)
    {
        return reinterpret_cast<Function *>(address(name));
    }

    // Whether the library is loaded in this process now (by anyone).
    static bool Loaded(const std::string &soname);

private:
    void *address(const char *name);

    std::string m_soname;
    void *m_handle = nullptr;
};

} // namespace platform

// The function `name` of a LazyLibrary, typed as its header declares it.
#define ZELK_LAZY_SYMBOL(library, name) (library).Symbol<decltype(::name)>(#name)

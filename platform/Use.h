#pragma once
// How the program reaches each seam over the system (the foreground window,
// the screens, the error report, ...), and how a test puts a double in its
// place for as long as a guard lives:
//
//     RecordingForeground foreground;
//     platform::Use<platform::Foreground> guard(foreground);
//
// The guard's destructor puts back whatever stood before it, so guards nest
// and nothing has to be undone by hand; Use<Seam> guard(System<Seam>()) has
// the real one answer again inside a test that installed a double.

#include <utility>

namespace platform {

// The real implementation of a seam; each seam's own file defines it.
template <typename Seam>
Seam &System();

namespace detail {
template <typename Seam>
inline Seam *standIn = nullptr;
} // namespace detail

// The implementation in force: the innermost guard's double, or the real one.
template <typename Seam>
Seam &Current()
{
    Seam *const standIn = detail::standIn<Seam>;
    return standIn ? *standIn : System<Seam>();
}

template <typename Seam>
class [[nodiscard]] Use {
public:
    explicit Use(Seam &standIn)
        : m_previous(std::exchange(detail::standIn<Seam>, &standIn))
    {}
    ~Use() { detail::standIn<Seam> = m_previous; }
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;

private:
    Seam *m_previous;
};

} // namespace platform

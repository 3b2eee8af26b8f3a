#include "Foreground.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// All desktops, as _NET_WM_DESKTOP names them.
constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;
// _NET_WM_STATE's action that adds a state.
constexpr std::uint32_t StateAdd = 1;

template <typename T>
struct FreeDeleter {
    void operator()(T *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

class X11Foreground final : public Foreground {
public:
    explicit X11Foreground(xcb_connection_t *connection)
        : m_connection(connection)
        // The first X screen's root window: monitors side by side are one X
        // screen, so this is the desktop the program's windows live on.
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {}

    bool uses(xcb_connection_t *connection) const { return connection == m_connection; }

    WindowId activeWindow() override
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
            xcb_get_property_value_length(reply.get()) < 4)
            return 0;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    }

    bool requestActivation(WindowId window, Source source) override
    {
        if (window == 0)
            return false;
        // No timestamp: the program has no user event of its own to name
        // when an alarm goes off. The last field names the requesting
        // program's own active window, as Qt does.
        const QWindow *own = QGuiApplication::focusWindow();
        sendToRoot(window, atom("_NET_ACTIVE_WINDOW"),
                   {std::uint32_t(source), XCB_CURRENT_TIME, own ? WindowId(own->winId()) : 0, 0, 0});
        return xcb_connection_has_error(m_connection) == 0;
    }

    void keepOnAllDesktops(WindowId window) override
    {
        if (window == 0)
            return;
        const xcb_atom_t sticky = atom("_NET_WM_STATE_STICKY");
        if (isMapped(window)) {
            // A managed window's state belongs to the window manager: ask it.
            const std::uint32_t pager = std::uint32_t(Source::Pager);
            sendToRoot(window, atom("_NET_WM_DESKTOP"), {AllDesktops, pager, 0, 0, 0});
            sendToRoot(window, atom("_NET_WM_STATE"), {StateAdd, sticky, 0, pager, 0});
            return;
        }
        // A withdrawn window states what it wants before it is mapped. Qt
        // writes _NET_WM_STATE again when it maps the window but keeps the
        // states it did not set itself.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32,
                            1, &AllDesktops);
        const xcb_atom_t wmState = atom("_NET_WM_STATE");
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, wmState, XCB_ATOM_ATOM, 0, 1024), nullptr));
        bool present = false;
        if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
            const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            for (int i = 0; i < count; ++i)
                present = present || states[i] == sticky;
        }
        if (!present)
            xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, window, wmState, XCB_ATOM_ATOM, 32, 1, &sticky);
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        const QByteArray key(name);
        const auto known = m_atoms.constFind(key);
        if (known != m_atoms.cend())
            return *known;
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(key.size()), name), nullptr));
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        m_atoms.insert(key, value);
        return value;
    }

    bool isMapped(WindowId window)
    {
        const Reply<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    void sendToRoot(WindowId window, xcb_atom_t type, const std::array<std::uint32_t, 5> &data)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = type;
        for (std::size_t i = 0; i < data.size(); ++i)
            event.data.data32[i] = data[i];
        // xcb_send_event copies 32 bytes, the size of every X event.
        static_assert(sizeof(event) == 32);
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    QHash<QByteArray, xcb_atom_t> m_atoms;
};

// Where there is no X11: the program's own windows only, through Qt.
class QtForeground final : public Foreground {
public:
    WindowId activeWindow() override
    {
        QWidget *active = QApplication::activeWindow();
        return active ? WindowId(active->internalWinId()) : 0;
    }

    bool requestActivation(WindowId window, Source) override
    {
        if (window == 0)
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (WindowId(widget->internalWinId()) == window) {
                widget->activateWindow();
                widget->raise();
                return true;
            }
        }
        return false;
    }

    void keepOnAllDesktops(WindowId) override {}
};

} // namespace

template <>
Foreground &System<Foreground>()
{
    // The offscreen platform may answer for X11 too, without a connection.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        static QtForeground qt;
        return qt;
    }
    // One per connection: the atoms it has looked up belong to that server.
    static std::unique_ptr<X11Foreground> real;
    if (!real || !real->uses(x11->connection()))
        real = std::make_unique<X11Foreground>(x11->connection());
    return *real;
}

namespace {

Foreground &current()
{
    return Current<Foreground>();
}

} // namespace

WindowId ForegroundWindow()
{
    return current().activeWindow();
}

bool SetForegroundWindow(WindowId window)
{
    return current().requestActivation(window, Foreground::Source::Application);
}

bool ForceForegroundWindow(WindowId window)
{
    return current().requestActivation(window, Foreground::Source::Pager);
}

void KeepOnAllDesktops(WindowId window)
{
    current().keepOnAllDesktops(window);
}

WindowId WindowIdOf(QWidget *widget)
{
    return widget ? WindowId(widget->window()->winId()) : 0;
}

} // namespace platform

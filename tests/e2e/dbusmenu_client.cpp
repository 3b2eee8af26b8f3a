// A menu host built on libdbusmenu-glib, the library xfce4-panel's status
// tray and waybar read StatusNotifier menus with, for the end-to-end tests
// (libdbusmenu_menu.sh). It holds one DbusmenuClient for the whole run, as
// a panel does, and runs its commands in turn:
//
//   dbusmenu_client SERVICE PATH COMMAND...
//     open                the menu is about to show (AboutToShowGroup)
//     click LABEL         clicks the item of that label (its mnemonic
//                         left out), as the panels do, and waits for the
//                         answer
//     checked LABEL 0|1   waits until the client holds that check state
//
// It ends with status 1 and a message when a command fails or a wait (10 s
// each) runs out.
#include <libdbusmenu-glib/client.h>
#include <libdbusmenu-glib/menuitem.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const std::string &text)
{
    std::fprintf(stderr, "dbusmenu_client: %s\n", text.c_str());
    std::exit(1);
}

// Runs the main loop until done() holds, or fails after 10 s.
template <typename Done> void runUntil(Done done, const std::string &what)
{
    const gint64 end = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
    while (!done()) {
        if (g_get_monotonic_time() > end)
            fail("timed out waiting for " + what);
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(10000);
    }
}

// The label as drawn: a single "_" marks the mnemonic, "__" is one "_".
std::string drawn(const char *label)
{
    std::string text;
    for (const char *c = label ? label : ""; *c; ++c) {
        if (*c == '_' && c[1] == '_')
            text += *++c;
        else if (*c != '_')
            text += *c;
    }
    return text;
}

DbusmenuMenuitem *itemLabelled(DbusmenuClient *client, const std::string &label)
{
    DbusmenuMenuitem *root = dbusmenu_client_get_root(client);
    if (!root)
        return nullptr;
    for (GList *child = dbusmenu_menuitem_get_children(root); child; child = child->next) {
        auto *item = DBUSMENU_MENUITEM(child->data);
        if (drawn(dbusmenu_menuitem_property_get(item, DBUSMENU_MENUITEM_PROP_LABEL)) == label)
            return item;
    }
    return nullptr;
}

struct EventResult {
    DbusmenuMenuitem *item = nullptr;
    bool answered = false;
    std::string error;
};

void onEventResult(DbusmenuClient *, GObject *item, const gchar *name, GVariant *, guint, gpointer error,
                   gpointer data)
{
    auto *result = static_cast<EventResult *>(data);
    if (DBUSMENU_MENUITEM(item) != result->item || std::strcmp(name, DBUSMENU_MENUITEM_EVENT_ACTIVATED) != 0)
        return;
    result->answered = true;
    if (error)
        result->error = static_cast<GError *>(error)->message;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        fail("usage: dbusmenu_client SERVICE PATH open|click LABEL|checked LABEL STATE...");
    DbusmenuClient *client = dbusmenu_client_new(argv[1], argv[2]);
    // The client reads the layout and then each item's properties.
    runUntil(
        [client] {
            DbusmenuMenuitem *root = dbusmenu_client_get_root(client);
            if (!root || !dbusmenu_menuitem_get_children(root))
                return false;
            auto *first = DBUSMENU_MENUITEM(dbusmenu_menuitem_get_children(root)->data);
            return dbusmenu_menuitem_property_exist(first, DBUSMENU_MENUITEM_PROP_LABEL) ||
                   dbusmenu_menuitem_property_exist(first, DBUSMENU_MENUITEM_PROP_TYPE);
        },
        "the menu");

    for (int i = 3; i < argc; ++i) {
        const std::string command = argv[i];
        if (command == "open") {
            bool shown = false;
            dbusmenu_menuitem_send_about_to_show(
                dbusmenu_client_get_root(client), [](DbusmenuMenuitem *, gpointer data) { *static_cast<bool *>(data) = true; },
                &shown);
            runUntil([&shown] { return shown; }, "the answer to AboutToShowGroup");
        } else if (command == "click" && i + 1 < argc) {
            const std::string label = argv[++i];
            EventResult result;
            result.item = itemLabelled(client, label);
            if (!result.item)
                fail("the menu has no item \"" + label + "\"");
            const gulong handler = g_signal_connect(client, DBUSMENU_CLIENT_SIGNAL_EVENT_RESULT,
                                                    G_CALLBACK(onEventResult), &result);
            dbusmenu_menuitem_handle_event(result.item, DBUSMENU_MENUITEM_EVENT_ACTIVATED, g_variant_new_int32(0),
                                           guint(g_get_real_time() / G_USEC_PER_SEC));
            runUntil([&result] { return result.answered; }, "the answer to the click at \"" + label + "\"");
            g_signal_handler_disconnect(client, handler);
            if (!result.error.empty())
                fail("the click at \"" + label + "\" was refused: " + result.error);
        } else if (command == "checked" && i + 2 < argc) {
            const std::string label = argv[++i];
            const int state = std::atoi(argv[++i]);
            runUntil(
                [&] {
                    DbusmenuMenuitem *item = itemLabelled(client, label);
                    return item &&
                           dbusmenu_menuitem_property_get_int(item, DBUSMENU_MENUITEM_PROP_TOGGLE_STATE) == state;
                },
                "\"" + label + "\" to read " + std::to_string(state));
        } else {
            fail("unknown command " + command);
        }
    }
    g_object_unref(client);
    return 0;
}

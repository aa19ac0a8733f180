#include "platform/WindowTaskbarEntry.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The X connection of an application on the xcb platform; nullptr elsewhere.
xcb_connection_t* x11Connection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* c, const QByteArray& name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<xcb_atom_t> windowStates(xcb_connection_t* c, xcb_window_t window, xcb_atom_t stateAtom)
{
    QList<xcb_atom_t> states;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t)));
    }
    return states;
}

// Whether the window manager manages the window: it gives every window it
// manages a WM_STATE, and takes it away (or sets it to withdrawn) when the
// window is hidden.
bool managed(xcb_connection_t* c, xcb_window_t window, xcb_atom_t wmState)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 1), nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    constexpr uint32_t kWithdrawn = 0;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) != kWithdrawn;
}

bool succeeded(xcb_connection_t* c, xcb_void_cookie_t request)
{
    Reply<xcb_generic_error_t> error(xcb_request_check(c, request), &std::free);
    return !error;
}

} // namespace

bool SetWindowOnTaskbar(QWindow* window, bool onTaskbar)
{
    xcb_connection_t* c = x11Connection();
    if (!window || !c)
        return false;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(c, QByteArrayLiteral("_NET_WM_STATE"));
    const xcb_atom_t skipTaskbar = internAtom(c, QByteArrayLiteral("_NET_WM_STATE_SKIP_TASKBAR"));
    const xcb_atom_t wmState = internAtom(c, QByteArrayLiteral("WM_STATE"));
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE || wmState == XCB_ATOM_NONE)
        return false;

    if (!managed(c, id, wmState)) {
        // A window the window manager does not manage yet brings its states
        // along when it is mapped (Qt keeps the states it does not set itself).
        QList<xcb_atom_t> states = windowStates(c, id, state);
        states.removeAll(skipTaskbar);
        if (!onTaskbar)
            states.append(skipTaskbar);
        const xcb_void_cookie_t changed = xcb_change_property_checked(
            c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()), states.constData());
        return succeeded(c, changed);
    }

    // The window manager changes the states of a window it manages when asked
    // on the root window.
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr), &std::free);
    if (!tree)
        return false;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    message.data.data32[0] = onTaskbar ? 0 : 1; // remove or add
    message.data.data32[1] = skipTaskbar;
    message.data.data32[3] = 1; // asked by an application
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        c, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    return succeeded(c, sent);
}

bool ActivateWindow(QWindow* window)
{
    if (!window || !window->isVisible())
        return false;
    window->requestActivate();
    return true;
}

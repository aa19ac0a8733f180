#pragma once

#include "gui/Interaction.h"

#include <QList>

#include <functional>

// Message boxes held open: each request is recorded in `messages`, then
// `whileOpen` does what arrives while the question waits for the user (a
// tick, a reply, a server's end, a second click; waiting for it runs the
// event loop as the box's own loop would) and gives the user's answer.
inline void holdQuestionsOpen(QList<gui::MessageRequest>& messages,
                              std::function<gui::MsgResult(const gui::MessageRequest&)> whileOpen)
{
    gui::testing::setMessageResponder([&messages, whileOpen](const gui::MessageRequest& request) {
        messages.append(request);
        return whileOpen(request);
    });
}

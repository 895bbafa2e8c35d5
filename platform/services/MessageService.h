// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// Information messages (a plain text and an OK button), through a replaceable backend; safe to
// call from any thread.
class MessageService {
public:
    using Backend = std::function<void(const QString& text)>;
    // Gives the index of the chosen answer; cancelChoice when the box is closed without one.
    using ChoiceBackend = std::function<int(const QString& text, const QStringList& choices,
                                            int defaultChoice, int cancelChoice)>;

    MessageService() = delete;

    static void Info(const QString& text);
    // The default backend, also installed by an empty one, writes the text to standard output.
    static Backend SetBackend(Backend backend);

    // A message whose buttons are the choices, the default one taken by Enter and the cancel one
    // by Escape. The default backend tells the text as Info does and takes the default choice.
    static int Choose(const QString& text, const QStringList& choices, int defaultChoice,
                      int cancelChoice);
    static ChoiceBackend SetChoiceBackend(ChoiceBackend backend);
};

} // namespace Corvane::Tessellon::Presentation

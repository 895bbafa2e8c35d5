#pragma once

#include <QString>
#include <functional>

namespace Corvane::Tessellon::Presentation {

// Information messages (a plain text and an OK button), through a replaceable backend; safe to
// call from any thread.
class MessageService {
public:
    using Backend = std::function<void(const QString& text)>;

    MessageService() = delete;

    static void Info(const QString& text);
    // The default backend, also installed by an empty one, writes the text to standard output.
    static Backend SetBackend(Backend backend);
};

} // namespace Corvane::Tessellon::Presentation

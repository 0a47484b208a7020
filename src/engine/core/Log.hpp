#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace kv {

enum class LogLevel { Info, Warning, Error };

// Three levels, as the game uses them: information, recoverable problems, missing configuration.
// The sink belongs to the running Runtime, so a playtest can fail on a logged error.
namespace Log {
void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view m) { Write(LogLevel::Info, m); }
inline void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
inline void Error(std::string_view m) { Write(LogLevel::Error, m); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
}  // namespace Log

using LogSink = std::function<void(LogLevel, std::string_view)>;

}  // namespace kv

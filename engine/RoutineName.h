// RoutineName.h
// What a routine is called in messages. Almost every routine is named by a literal where it
// is started, and that text is only pointed at; a name made at run time (a WhenAll member's)
// is kept as a string of its own. Nothing is copied unless a message asks for the name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

class RoutineName {
public:
	// Only a constant can be pointed at (a literal, or other static text): it outlives the
	// routine. A made name cannot dangle either: it is owned.
	consteval RoutineName(const char *text)
		: text(text)
	{}
	RoutineName(std::string made)
		: made(new std::string(std::move(made)))
	{}
	RoutineName(RoutineName &&other) noexcept
		: text(other.text)
		, made(std::exchange(other.made, nullptr))
	{}
	RoutineName(const RoutineName &) = delete;
	RoutineName &operator=(const RoutineName &) = delete;
	RoutineName &operator=(RoutineName &&) = delete;
	// A plain pointer rather than a unique_ptr, whose destructor cannot run in the constant
	// that the literal case is.
	constexpr ~RoutineName() { delete made; }

	std::string_view View() const { return made ? std::string_view(*made) : std::string_view(text); }
	std::string Text() const { return std::string(View()); }

private:
	const char *text = "";
	std::string *made = nullptr;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eh {

// Names and numbers of a game enumeration, written once by EH_DEFINE_ENUM. Every number is fixed
// by saved documents and authored data, so entries carry their number explicitly.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTraits;  // filled in by EH_DEFINE_ENUM

template <class E>
concept GameEnum = requires {
    EnumTraits<E>::kTypeName;
    EnumTraits<E>::kEntries;
};

namespace enum_detail {
template <class E, std::size_t N>
constexpr std::array<E, N> ValuesOf(const std::array<EnumEntry<E>, N>& entries) {
    std::array<E, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = entries[i].value;
    return values;
}

template <class E, std::size_t N>
constexpr bool StrictlyAscending(const std::array<EnumEntry<E>, N>& entries) {
    for (std::size_t i = 1; i < N; ++i)
        if (static_cast<std::int32_t>(entries[i - 1].value) >= static_cast<std::int32_t>(entries[i].value))
            return false;
    return true;
}

template <class E>
constexpr const EnumEntry<E>* FindEntry(E value) {
    const auto& entries = EnumTraits<E>::kEntries;
    const auto index = static_cast<std::int32_t>(value);
    // Most enumerations run 0..N-1, so the number is usually the index.
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size() && entries[index].value == value)
        return &entries[index];
    for (const auto& entry : entries)
        if (entry.value == value) return &entry;
    return nullptr;
}
}  // namespace enum_detail

template <GameEnum E>
constexpr std::string_view EnumTypeName(E) {
    return EnumTraits<E>::kTypeName;
}

// The value's name, or an empty view for a number the enumeration does not define.
template <GameEnum E>
constexpr std::string_view ToString(E value) {
    const auto* entry = enum_detail::FindEntry(value);
    return entry ? entry->name : std::string_view{};
}

// The value's name, or its number for one the enumeration does not define (log lines, reports).
template <GameEnum E>
std::string NameOrNumber(E value) {
    const std::string_view name = ToString(value);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
}

template <GameEnum E>
constexpr bool TryParse(std::string_view name, E& out) {
    for (const auto& entry : EnumTraits<E>::kEntries) {
        if (entry.name == name) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

template <GameEnum E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// Saved documents store enumerations as plain numbers; an unknown number is kept as it is so
// that nothing is lost when the document is written back.
template <GameEnum E>
constexpr E FromInt(int value) {
    return static_cast<E>(value);
}

template <GameEnum E>
constexpr E EnumFromInt(int value) {
    return FromInt<E>(value);
}

template <GameEnum E>
constexpr bool IsDefined(E value) {
    return enum_detail::FindEntry(value) != nullptr;
}

// Every value in numeric order.
template <GameEnum E>
constexpr const auto& AllValues() {
    return EnumTraits<E>::kValues;
}

template <GameEnum E>
constexpr std::size_t EnumCount() {
    return EnumTraits<E>::kEntries.size();
}

}  // namespace eh

#define EH_ENUM_MEMBER(name, number) name = number,
#define EH_ENUM_ENTRY(name, number) EnumEntry<E>{E::name, #name},

// EH_DEFINE_ENUM(ResourceType, LIST) where LIST(X) expands to X(Wood, 0) X(Rock, 1) ...
#define EH_DEFINE_ENUM(Type, LIST)                                                      \
    enum class Type : std::int32_t { LIST(EH_ENUM_MEMBER) };                            \
    template <>                                                                         \
    struct EnumTraits<Type> {                                                           \
        using E = Type;                                                                 \
        static constexpr std::string_view kTypeName = #Type;                            \
        static constexpr std::array kEntries = {LIST(EH_ENUM_ENTRY)};                   \
        static constexpr auto kValues = enum_detail::ValuesOf(kEntries);                \
        static_assert(enum_detail::StrictlyAscending(kEntries), #Type " out of order"); \
    };

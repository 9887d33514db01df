#pragma once

// Plain records as JSON. A record lists its fields once, in order, and that list drives both
// writing and reading:
//
//     struct Example {
//         int Level = 0;
//         std::string Name;
//         template <class F>
//         void Fields(F& f) { f("Level", Level); f("Name", Name); }
//     };
//
// Writing keeps the declared key order and is compact (no whitespace). Reading ignores unknown
// keys, leaves fields whose key is missing as they are, and reports a value of the wrong type or
// malformed text with the key path ("Worlds[1].Zones[3].Level: expected a number, found string")
// instead of throwing.
//
// ReadJsonLeniently reads what it can instead: a field whose value cannot be read keeps the value it
// had and is listed with its key path, a list entry that cannot be read at all is left out and
// listed, and everything else is read. A record that names its lookup key
// (`static constexpr std::string_view JsonKeyField = "ZoneIndex";`) is left out of its list when
// that key cannot be read, so that it is never taken for another record.
//
// Supported field types: bool, int, int64_t, float, double, std::string, enumerations (as their
// underlying integer), std::vector of any supported type, nested records, std::shared_ptr of a
// supported type (written as the value it points to; reading always makes a new value, so a value
// shared with someone else is never written into), and any type with a specialisation of
// JsonValue (below). A type with Fields() is always treated as a record.
//
// Numbers: integers are written as JSON integers. A float is written with the fewest digits that
// read back as the same float (0.1f is written 0.1); a double with nlohmann's shortest round-trip
// form. Infinities and NaN cannot be written in JSON and become null, which reads back as NaN.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eh {

using OrderedJson = nlohmann::ordered_json;

struct JsonReadResult {
    bool ok = true;
    std::string error;  // empty when ok
    // ReadJsonLeniently only: "path: fault" of every field that kept its value and every list
    // entry that was left out, in document order.
    std::vector<std::string> fellBack;
    explicit operator bool() const { return ok; }
};

// Where and why reading a value failed. `path` is relative to the value being read; containers
// prepend their key or index as the failure travels up.
struct JsonReadError {
    std::string path;
    std::string message;
};

// The customisation point for types that are not records, enumerations or vectors:
//
//     template <>
//     struct eh::JsonValue<glm::vec3> {
//         static OrderedJson Write(const glm::vec3& v);
//         static bool Read(const OrderedJson& j, glm::vec3& out, JsonReadError& error);  // false + message
//     };
template <class T>
struct JsonValue;

namespace json_detail {

struct AnyFieldVisitor {
    template <class V>
    void operator()(std::string_view, V&) {}
};

std::string DescribeFound(const OrderedJson& j);
bool Fail(JsonReadError& error, std::string expected, const OrderedJson& found);
void PrependKey(JsonReadError& error, std::string_view key);
void PrependIndex(JsonReadError& error, std::size_t index);
std::string FormatError(const JsonReadError& error);

template <class I>
bool ReadInteger(const OrderedJson& j, I& out, JsonReadError& error) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            const auto value = j.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                return Fail(error, "a number in the range of its field", j);
            }
            out = static_cast<I>(value);
            return true;
        }
        const auto value = j.get<std::int64_t>();
        if (value < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            value > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
            return Fail(error, "a number in the range of its field", j);
        }
        out = static_cast<I>(value);
        return true;
    }
    if (j.is_number_float()) {
        // Another writer may have written 3.0 for 3; a fraction would lose data, so it is an error.
        const double value = j.get<double>();
        if (std::trunc(value) != value) return Fail(error, "a whole number", j);
        if (!(value >= static_cast<double>(std::numeric_limits<I>::min()) &&
              value <= static_cast<double>(std::numeric_limits<I>::max()))) {
            return Fail(error, "a number in the range of its field", j);
        }
        out = static_cast<I>(value);
        return true;
    }
    return Fail(error, "a number", j);
}

template <class R>
bool ReadFloating(const OrderedJson& j, R& out, JsonReadError& error) {
    if (j.is_null()) {
        out = std::numeric_limits<R>::quiet_NaN();
        return true;
    }
    if (!j.is_number()) return Fail(error, "a number", j);
    out = static_cast<R>(j.get<double>());
    return true;
}

OrderedJson WriteFloat(float value);

}  // namespace json_detail

template <class T>
concept JsonRecordType = requires(T& record, json_detail::AnyFieldVisitor& visitor) {
    record.Fields(visitor);
};

template <class T>
concept JsonWritable = requires(const T& value) {
    { JsonValue<T>::Write(value) } -> std::convertible_to<OrderedJson>;
};

// ---- Built-in value types ----

template <>
struct JsonValue<bool> {
    static OrderedJson Write(bool value) { return value; }
    static bool Read(const OrderedJson& j, bool& out, JsonReadError& error) {
        if (!j.is_boolean()) return json_detail::Fail(error, "true or false", j);
        out = j.get<bool>();
        return true;
    }
};

template <>
struct JsonValue<int> {
    static OrderedJson Write(int value) { return value; }
    static bool Read(const OrderedJson& j, int& out, JsonReadError& error) {
        return json_detail::ReadInteger(j, out, error);
    }
};

template <>
struct JsonValue<std::int64_t> {
    static OrderedJson Write(std::int64_t value) { return value; }
    static bool Read(const OrderedJson& j, std::int64_t& out, JsonReadError& error) {
        return json_detail::ReadInteger(j, out, error);
    }
};

template <>
struct JsonValue<float> {
    static OrderedJson Write(float value) { return json_detail::WriteFloat(value); }
    static bool Read(const OrderedJson& j, float& out, JsonReadError& error) {
        return json_detail::ReadFloating(j, out, error);
    }
};

template <>
struct JsonValue<double> {
    static OrderedJson Write(double value) { return value; }
    static bool Read(const OrderedJson& j, double& out, JsonReadError& error) {
        return json_detail::ReadFloating(j, out, error);
    }
};

template <>
struct JsonValue<std::string> {
    static OrderedJson Write(const std::string& value) { return value; }
    static bool Read(const OrderedJson& j, std::string& out, JsonReadError& error) {
        if (!j.is_string()) return json_detail::Fail(error, "a string", j);
        out = j.get<std::string>();
        return true;
    }
};

template <class E>
requires std::is_enum_v<E>
struct JsonValue<E> {
    using Underlying = std::underlying_type_t<E>;
    static OrderedJson Write(E value) { return static_cast<Underlying>(value); }
    static bool Read(const OrderedJson& j, E& out, JsonReadError& error) {
        Underlying raw{};
        if (!json_detail::ReadInteger(j, raw, error)) return false;
        out = static_cast<E>(raw);
        return true;
    }
};

template <class T>
struct JsonValue<std::vector<T>> {
    static OrderedJson Write(const std::vector<T>& list) {
        OrderedJson array = OrderedJson::array();
        for (const auto& item : list)
            array.push_back(JsonValue<T>::Write(item));
        return array;
    }
    // Replaces the list; each item starts from a default-constructed T.
    static bool Read(const OrderedJson& j, std::vector<T>& out, JsonReadError& error) {
        if (!j.is_array()) return json_detail::Fail(error, "an array", j);
        std::vector<T> items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T item{};
            if (!JsonValue<T>::Read(j[i], item, error)) {
                json_detail::PrependIndex(error, i);
                return false;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
};

template <class T>
struct JsonValue<std::shared_ptr<T>> {
    static OrderedJson Write(const std::shared_ptr<T>& value) {
        return value ? JsonValue<T>::Write(*value) : JsonValue<T>::Write(T{});
    }
    static bool Read(const OrderedJson& j, std::shared_ptr<T>& out, JsonReadError& error) {
        auto fresh = std::make_shared<T>();
        if (!JsonValue<T>::Read(j, *fresh, error)) return false;
        out = std::move(fresh);
        return true;
    }
};

namespace json_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

class FieldWriter {
public:
    explicit FieldWriter(OrderedJson& object) : object_(object) {}
    template <class V>
    void operator()(std::string_view key, V& value) {
        object_[std::string(key)] = JsonValue<std::remove_const_t<V>>::Write(value);
    }

private:
    OrderedJson& object_;
};

class FieldReader {
public:
    FieldReader(const OrderedJson& object, JsonReadError& error) : object_(object), error_(error) {}
    template <class V>
    void operator()(std::string_view key, V& value) {
        if (failed_) return;
        const auto found = object_.find(std::string(key));
        if (found == object_.end()) return;
        if (!JsonValue<V>::Read(*found, value, error_)) {
            PrependKey(error_, key);
            failed_ = true;
        }
    }
    bool Failed() const { return failed_; }

private:
    const OrderedJson& object_;
    JsonReadError& error_;
    bool failed_ = false;
};

}  // namespace json_detail

template <JsonRecordType R>
struct JsonValue<R> {
    static OrderedJson Write(const R& record) {
        OrderedJson object = OrderedJson::object();
        json_detail::FieldWriter writer(object);
        // Fields() is written once for both directions, so it takes a mutable record; the writer
        // only reads through it.
        const_cast<R&>(record).Fields(writer);
        return object;
    }
    static bool Read(const OrderedJson& j, R& out, JsonReadError& error) {
        if (!j.is_object()) return json_detail::Fail(error, "an object", j);
        json_detail::FieldReader reader(j, error);
        out.Fields(reader);
        return !reader.Failed();
    }
};

// ---- Lenient reading ----

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class R>
concept HasJsonKeyField = requires {
    { R::JsonKeyField } -> std::convertible_to<std::string_view>;
};

// Prefixes the paths of the failures recorded since `from` with a key or an index.
inline void PrependKeySince(std::vector<JsonReadError>& fellBack, std::size_t from, std::string_view key) {
    for (std::size_t i = from; i < fellBack.size(); ++i)
        PrependKey(fellBack[i], key);
}
inline void PrependIndexSince(std::vector<JsonReadError>& fellBack, std::size_t from, std::size_t index) {
    for (std::size_t i = from; i < fellBack.size(); ++i)
        PrependIndex(fellBack[i], index);
}

// False (with `error`, `out` untouched) only when the value as a whole cannot be taken: a record
// that is not an object, a list that is not an array, a plain value of the wrong type, or a keyed
// record whose key cannot be read. Failures inside a record or list are added to `fellBack`.
template <class T>
bool ReadLeniently(const OrderedJson& j, T& out, std::vector<JsonReadError>& fellBack, JsonReadError& error);

class LenientFieldReader {
public:
    LenientFieldReader(const OrderedJson& object, std::vector<JsonReadError>& fellBack)
        : object_(object), fellBack_(fellBack) {}
    template <class V>
    void operator()(std::string_view key, V& value) {
        const auto found = object_.find(std::string(key));
        if (found == object_.end()) return;
        const std::size_t before = fellBack_.size();
        JsonReadError error;
        const bool read = ReadLeniently(*found, value, fellBack_, error);
        if (!read) fellBack_.push_back(std::move(error));
        PrependKeySince(fellBack_, before, key);
        if (!read && key == keyField_) keyError_ = fellBack_.back();
    }
    void WatchKey(std::string_view keyField) { keyField_ = keyField; }
    const std::optional<JsonReadError>& KeyError() const { return keyError_; }

private:
    const OrderedJson& object_;
    std::vector<JsonReadError>& fellBack_;
    std::string_view keyField_;
    std::optional<JsonReadError> keyError_;
};

template <class T>
bool ReadLeniently(const OrderedJson& j, T& out, std::vector<JsonReadError>& fellBack, JsonReadError& error) {
    if constexpr (JsonRecordType<T>) {
        if (!j.is_object()) return Fail(error, "an object", j);
        T record = out;
        const std::size_t before = fellBack.size();
        LenientFieldReader reader(j, fellBack);
        if constexpr (HasJsonKeyField<T>) reader.WatchKey(T::JsonKeyField);
        record.Fields(reader);
        if (reader.KeyError()) {
            // The record cannot be told apart from others: it is left out as a whole, and the
            // fault of its key says why.
            error = *reader.KeyError();
            fellBack.resize(before);
            return false;
        }
        out = std::move(record);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        auto fresh = std::make_shared<typename T::element_type>();
        if (!ReadLeniently(j, *fresh, fellBack, error)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Fail(error, "an array", j);
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::size_t before = fellBack.size();
            typename T::value_type item{};
            JsonReadError itemError;
            if (ReadLeniently(j[i], item, fellBack, itemError)) {
                items.push_back(std::move(item));
            } else {
                itemError.message.append("; the entry was left out");
                fellBack.push_back(std::move(itemError));
            }
            PrependIndexSince(fellBack, before, i);
        }
        out = std::move(items);
        return true;
    } else {
        T value = out;
        if (!JsonValue<T>::Read(j, value, error)) return false;
        out = std::move(value);
        return true;
    }
}

}  // namespace json_detail

// ---- Entry points ----

template <class T>
OrderedJson ToJson(const T& value) {
    return JsonValue<T>::Write(value);
}

std::string WriteJsonText(const OrderedJson& j);  // compact

namespace json_detail {

// Writing straight to text, without building the JSON tree first (several times faster for a save
// document); the text is the same as ToJson(value) dumped compactly.
void AppendString(std::string& out, const std::string& text);
void AppendNumber(std::string& out, std::int64_t value);
void AppendNumber(std::string& out, double value);
void AppendFloat(std::string& out, float value);
void AppendJson(std::string& out, const OrderedJson& j);

template <class T>
void AppendValue(std::string& out, const T& value);

class TextFieldWriter {
public:
    explicit TextFieldWriter(std::string& out) : out_(out) {}
    template <class V>
    void operator()(std::string_view key, V& value) {
        out_ += first_ ? '{' : ',';
        first_ = false;
        AppendString(out_, std::string(key));
        out_ += ':';
        AppendValue(out_, static_cast<const V&>(value));
    }
    void Finish() { out_ += first_ ? "{}" : "}"; }

private:
    std::string& out_;
    bool first_ = true;
};

template <class T>
void AppendValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        AppendNumber(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (JsonRecordType<T>) {
        TextFieldWriter writer(out);
        const_cast<T&>(value).Fields(writer);
        writer.Finish();
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value) {
            AppendValue(out, static_cast<const typename T::element_type&>(*value));
        } else {
            AppendValue(out, typename T::element_type{});
        }
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            AppendValue(out, static_cast<const typename T::value_type&>(item));
        }
        out += ']';
    } else {
        AppendJson(out, JsonValue<T>::Write(value));
    }
}

}  // namespace json_detail

template <class T>
std::string WriteJson(const T& value) {
    std::string out;
    json_detail::AppendValue(out, value);
    return out;
}

// On failure `out` is left exactly as it was.
// (J is a template parameter only so that text arguments never convert to a JSON value.)
template <class T, std::same_as<OrderedJson> J>
JsonReadResult ReadJson(const J& j, T& out) {
    T copy = out;
    JsonReadError error;
    if (!JsonValue<T>::Read(j, copy, error)) return {false, json_detail::FormatError(error)};
    out = std::move(copy);
    return {};
}

JsonReadResult ParseJsonText(std::string_view text, OrderedJson& out);

template <class T>
JsonReadResult ReadJson(std::string_view text, T& out) {
    OrderedJson j;
    if (auto parsed = ParseJsonText(text, j); !parsed.ok) return parsed;
    return ReadJson<T, OrderedJson>(j, out);
}

// Reads everything that can be read (see the top of this file). Fails, leaving `out` as it was,
// only for malformed text or a value that cannot be taken as a whole.
template <class T>
JsonReadResult ReadJsonLeniently(std::string_view text, T& out) {
    OrderedJson j;
    if (auto parsed = ParseJsonText(text, j); !parsed.ok) return parsed;
    std::vector<JsonReadError> fellBack;
    JsonReadError error;
    if (!json_detail::ReadLeniently(j, out, fellBack, error)) return {false, json_detail::FormatError(error)};
    JsonReadResult result;
    result.fellBack.reserve(fellBack.size());
    for (const JsonReadError& e : fellBack)
        result.fellBack.push_back(json_detail::FormatError(e));
    return result;
}

}  // namespace eh

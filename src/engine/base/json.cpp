#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/base/format.h"

namespace {

using Library = nlohmann::ordered_json;

constexpr int kDeepestNesting = 200;

// Builds the value as the library reads the text, without the library's own tree in between: reading the designer
// data is a good part of the start. As in the library's tree, a member named twice keeps its first place and its
// last value.
class Builder {
public:
    using Number = Library::number_integer_t;
    using Unsigned = Library::number_unsigned_t;
    using Real = Library::number_float_t;
    using Text = Library::string_t;

    Json Result() && { return std::move(root); }

    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(Number number) { return Add(static_cast<int64_t>(number)); }
    bool number_unsigned(Unsigned number) {
        if (number > static_cast<Unsigned>(INT64_MAX)) return Add(static_cast<double>(number));
        return Add(static_cast<int64_t>(number));
    }
    bool number_float(Real number, const Text&) { return Add(static_cast<double>(number)); }
    bool string(Text& text) { return Add(std::move(text)); }
    bool binary(Library::binary_t&) { return Add(nullptr); }  // not in JSON text
    bool start_object(size_t) { return Open(Json::MakeObject()); }
    bool key(Text& name) {
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Json::Array{}); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // The value's place, in the innermost open list or object.
    Json& Place(Json value) {
        if (open.size() > kDeepestNesting) throw JsonError("nested too deeply");
        if (open.empty()) return root = std::move(value);
        Json& parent = *open.back();
        if (parent.IsArray()) {
            parent.Push(std::move(value));
            return const_cast<Json&>(parent.Items().back());
        }
        parent.Set(pendingKey, std::move(value));
        const auto& [last, member] = parent.AllMembers().back();
        return const_cast<Json&>(last == pendingKey ? member : *parent.Find(pendingKey));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    // Nothing is added to a list or an object while one of its members is open, so the pointers hold.
    bool Open(Json container) {
        Json& placed = Place(std::move(container));
        open.push_back(&placed);
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    Json root;
    std::vector<Json*> open;
    std::string pendingKey;
};

Library ToLibrary(const Json& source) {
    if (source.IsBool()) return source.AsBool();
    if (source.IsString()) return source.AsString();
    if (source.IsInteger()) return source.AsInt64();
    if (source.IsNumber()) return source.AsDouble();
    if (source.IsArray()) {
        Library items = Library::array();
        for (const Json& item : source.Items()) items.push_back(ToLibrary(item));
        return items;
    }
    if (!source.IsObject()) return nullptr;
    Library object = Library::object();
    for (const auto& [key, member] : source.AllMembers()) object[key] = ToLibrary(member);
    return object;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(ParseDouble(ToText(number)).value_or(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::MakeObject(std::initializer_list<Member> members) {
    Json object;
    object.value.emplace<Members>(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    Library::sax_parse(text, &builder);
    return std::move(builder).Result();
}

std::string Json::Dump(int indent, bool asciiOnly) const {
    return ToLibrary(*this).dump(indent, ' ', asciiOnly, Library::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(const char* wanted) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}, found {:.40}", wanted, Dump(-1, true)));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }

int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&value);
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) return static_cast<int64_t>(*real);
    return Expect<int64_t>("a whole number");
}

int Json::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw JsonError(fmt::format("{} is out of range", number));
    return static_cast<int>(number);
}

double Json::AsDouble() const { return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number"); }

float Json::AsFloat() const {
    const double number = AsDouble();
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw JsonError(fmt::format("{} is out of range", number));
    return static_cast<float>(number);
}

const std::string& Json::AsString() const { return Expect<std::string>("a text"); }

const Json::Array& Json::Items() const { return Expect<Array>("a list"); }

const Json::Members& Json::AllMembers() const { return Expect<Members>("an object"); }

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, member] : AllMembers())
        if (name == key) return &member;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("the member \"{}\" is missing", key));
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value.emplace<Members>();
    if (const Json* existing = Find(key)) const_cast<Json&>(*existing) = std::move(member);
    else std::get<Members>(value).emplace_back(key, std::move(member));
    return *this;
}

Json& Json::Push(Json item) {
    if (IsNull()) value.emplace<Array>();
    const_cast<Array&>(Items()).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const { return value == other.value; }

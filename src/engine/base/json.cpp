#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/base/format.h"

namespace {

using Library = nlohmann::ordered_json;

constexpr int kDeepestNesting = 200;

Json FromLibrary(const Library& source, int depth) {
    if (depth > kDeepestNesting) throw JsonError("nested too deeply");
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_string()) return source.get<std::string>();
    if (source.is_number_unsigned() && source.get<uint64_t>() > INT64_MAX) return source.get<double>();
    if (source.is_number_integer()) return source.get<int64_t>();
    if (source.is_number()) return source.get<double>();
    if (source.is_array()) {
        Json::Array items;
        items.reserve(source.size());
        for (const Library& item : source) items.push_back(FromLibrary(item, depth + 1));
        return items;
    }
    if (!source.is_object()) return {};
    Json object = Json::MakeObject();
    for (const auto& member : source.items()) object.Set(member.key(), FromLibrary(member.value(), depth + 1));
    return object;
}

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
    try {
        return FromLibrary(Library::parse(text), 0);
    } catch (const Library::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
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

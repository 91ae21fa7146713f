// A JSON value whose objects keep their members in order. For saved records, remote blocks and
// journals; designer data is read through DataNode (data.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Text that is not JSON, a missing member, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

//     Json record = Json::MakeObject({{"id", 3}, {"tags", Json::Array{"a", "b"}}});
//     int id = Json::Parse(record.Dump())["id"].AsInt();
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(int number);
    Json(int64_t number);
    Json(float number);  // kept as its shortest text: 0.1f is written 0.1
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json MakeObject(std::initializer_list<Member> members = {});
    static Json Parse(std::string_view text);

    // Compact unless an indent is given.
    std::string Dump(int indent = -1, bool asciiOnly = false) const;

    bool IsNull() const { return Holds<std::nullptr_t>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<int64_t>(); }
    bool IsNumber() const { return Holds<int64_t>() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    bool AsBool() const;
    int AsInt() const;  // a whole number in range; 2.0 counts
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Members& AllMembers() const;

    // The member of an object; an error if it is absent.
    const Json& operator[](std::string_view key) const;
    // The member of an object, or null if it is absent.
    const Json* Find(std::string_view key) const;

    // Replaces the member or adds it at the end. A null value first becomes an object.
    Json& Set(std::string_view key, Json member);
    // A null value first becomes an array.
    Json& Push(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& Expect(const char* wanted) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Members> value;
};

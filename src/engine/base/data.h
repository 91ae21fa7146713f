// Strict reading of designer data. Every error names the file, the member and what is wrong, and
// a member that no code asked for is an error too.
//
//     void ReadValue(const DataNode& node, Potion& potion) {
//         node.Require("name", potion.name);
//         node.Read("heal", potion.heal);  // optional: keeps the default
//         node.Check(potion.heal > 0, "heal must be above 0");
//     }
//     auto potions = LoadData<std::vector<Potion>>("data/potions.json");
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/maths.h"

class Curve;
class Json;

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value in a DataFile; valid while that is. A type becomes readable by an overload of
// ReadValue(const DataNode&, T&) in its own namespace.
class DataNode {
public:
    // A member that must be there.
    DataNode operator[](std::string_view key) const;
    // A member that may be absent; null counts as absent.
    std::optional<DataNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string, DataNode>> Members() const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    template <class T>
    T As() const {
        T result{};
        ReadValue(*this, result);
        return result;
    }
    template <class T>
    void Require(std::string_view key, T& field) const {
        ReadValue((*this)[key], field);
    }
    // Leaves the field alone if the member is absent.
    template <class T>
    bool Read(std::string_view key, T& field) const {
        const auto member = Find(key);
        if (member) ReadValue(*member, field);
        return member.has_value();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    // Which of the names this text is.
    size_t OneOf(std::span<const char* const> names) const;
    // The value as it stands; everything below it counts as read.
    const Json& Raw() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    void Check(bool condition, std::string_view problem) const {
        if (!condition) Fail(problem);
    }

    struct Document;

private:
    friend class DataFile;
    DataNode(Document* inDocument, const Json* json) : document(inDocument), value(json) {}

    Document* document;
    const Json* value;
};

// A parsed file. Hold one only to read it bit by bit; ReadData does the usual thing.
class DataFile {
public:
    explicit DataFile(std::string_view assetPath);
    // For text from elsewhere; the name is what errors call it.
    DataFile(std::string_view name, std::string_view text);
    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    ~DataFile();

    DataNode Root() const;
    // Fails on the first member at or below the node that nothing has read.
    static void RejectUnread(const DataNode& node);

private:
    std::unique_ptr<DataNode::Document> document;
};

using DataReader = std::function<void(const DataNode& root)>;

// Parses the asset, hands its root to the reader, then rejects whatever was left unread.
void ReadData(std::string_view assetPath, const DataReader& reader);
void ReadDataText(std::string_view name, std::string_view text, const DataReader& reader);

template <class T>
T LoadData(std::string_view assetPath) {
    T result{};
    ReadData(assetPath, [&](const DataNode& root) { ReadValue(root, result); });
    return result;
}

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, int64_t& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, std::string& value);
// [x, y] and [x, y, z]; one number stands for all components.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, IVec2& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
// Euler angles, [x, y, z].
void ReadValue(const DataNode& node, Quat& value);
// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
void ReadValue(const DataNode& node, Color& value);
// [[time, value], ...] joined smoothly, or {"linear": [[time, value], ...]}.
void ReadValue(const DataNode& node, Curve& value);

template <NamedEnum E>
void ReadValue(const DataNode& node, E& value) {
    value = static_cast<E>(node.OneOf(EnumNames(value)));
}

template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
    if (node.IsNull()) value.reset();
    else value = node.As<T>();
}

template <class T>
void ReadValue(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.Items()) values.push_back(item.As<T>());
}

template <class T, size_t N>
void ReadValue(const DataNode& node, std::array<T, N>& values) {
    const std::vector<DataNode> items = node.Items();
    if (items.size() != N) node.Fail("expected " + std::to_string(N) + " entries");
    for (size_t i = 0; i < N; ++i) ReadValue(items[i], values[i]);
}

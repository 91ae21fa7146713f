#include "engine/base/data.h"

#include <fmt/format.h>

#include <charconv>
#include <unordered_set>

#include "engine/base/assets.h"
#include "engine/base/curve.h"
#include "engine/base/json.h"

struct DataNode::Document {
    std::string name;
    Json root;
    std::unordered_set<const Json*> readMembers;
};

namespace {

// Paths are only needed for errors, so they are searched for rather than carried along.
bool FindPath(const Json& from, const Json* wanted, std::string& path) {
    if (&from == wanted) return true;
    const size_t length = path.size();
    const auto descend = [&](const Json& child, const std::string& step) {
        path.resize(length);
        return FindPath(child, wanted, path += step);
    };
    if (from.IsObject()) {
        for (const auto& [key, member] : from.AllMembers())
            if (descend(member, length == 0 ? key : "." + key)) return true;
    } else if (from.IsArray()) {
        for (size_t i = 0; i < from.Items().size(); ++i)
            if (descend(from.Items()[i], fmt::format("[{}]", i))) return true;
    }
    return false;
}

template <class Visit>
void ForEachMemberBelow(const Json& json, const Visit& visit) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) ForEachMemberBelow(item, visit);
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.AllMembers()) {
            visit(member);
            ForEachMemberBelow(member, visit);
        }
    }
}

template <class Getter>
decltype(auto) Convert(const DataNode& node, const Json& json, Getter getter) {
    try {
        return (json.*getter)();
    } catch (const JsonError& error) {
        node.Fail(error.what());
    }
}

template <class Vector>
void ReadVector(const DataNode& node, Vector& value) {
    using Number = typename Vector::value_type;
    if (node.IsNumber()) {
        value = Vector(node.As<Number>());
        return;
    }
    const auto numbers = node.As<std::array<Number, Vector::length()>>();
    for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
}

std::string ReadAsset(std::string_view assetPath) {
    try {
        return ReadWholeFile(AssetPath(assetPath));
    } catch (const std::runtime_error& error) {
        throw DataError(error.what());
    }
}

}  // namespace

DataNode DataNode::operator[](std::string_view key) const {
    if (const auto member = Find(key)) return *member;
    Fail(fmt::format("the member \"{}\" is missing", key));
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    Convert(*this, *value, &Json::AllMembers);
    const Json* member = value->Find(key);
    if (!member) return std::nullopt;
    document->readMembers.insert(member);
    if (member->IsNull()) return std::nullopt;
    return DataNode(document, member);
}

std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> items;
    for (const Json& item : Convert(*this, *value, &Json::Items)) items.push_back(DataNode(document, &item));
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [key, member] : Convert(*this, *value, &Json::AllMembers)) {
        document->readMembers.insert(&member);
        members.emplace_back(key, DataNode(document, &member));
    }
    return members;
}

bool DataNode::IsNull() const { return value->IsNull(); }
bool DataNode::IsNumber() const { return value->IsNumber(); }
bool DataNode::IsString() const { return value->IsString(); }
bool DataNode::IsArray() const { return value->IsArray(); }
bool DataNode::IsObject() const { return value->IsObject(); }

size_t DataNode::OneOf(std::span<const char* const> names) const {
    const auto text = As<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) return i;
    Fail(fmt::format("\"{}\" is not one of {}", text, fmt::join(names, ", ")));
}

const Json& DataNode::Raw() const {
    ForEachMemberBelow(*value, [&](const Json& member) { document->readMembers.insert(&member); });
    return *value;
}

void DataNode::Fail(std::string_view problem) const {
    std::string path;
    FindPath(document->root, value, path);
    throw DataError(fmt::format("{}: {}{}{}", document->name, path, path.empty() ? "" : ": ", problem));
}

DataFile::DataFile(std::string_view assetPath) : DataFile(assetPath, ReadAsset(assetPath)) {}

DataFile::DataFile(std::string_view name, std::string_view text) : document(std::make_unique<DataNode::Document>()) {
    document->name = name;
    try {
        document->root = Json::Parse(text);
    } catch (const JsonError& error) {
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
}

DataFile::DataFile(DataFile&& other) noexcept = default;
DataFile& DataFile::operator=(DataFile&& other) noexcept = default;
DataFile::~DataFile() = default;

DataNode DataFile::Root() const { return {document.get(), &document->root}; }

void DataFile::RejectUnread(const DataNode& node) {
    ForEachMemberBelow(*node.value, [&](const Json& member) {
        if (!node.document->readMembers.contains(&member)) DataNode(node.document, &member).Fail("unknown member");
    });
}

void ReadData(std::string_view assetPath, const DataReader& reader) {
    ReadDataText(assetPath, ReadAsset(assetPath), reader);
}

void ReadDataText(std::string_view name, std::string_view text, const DataReader& reader) {
    const DataFile file(name, text);
    reader(file.Root());
    DataFile::RejectUnread(file.Root());
}

void ReadValue(const DataNode& node, bool& value) { value = Convert(node, node.Raw(), &Json::AsBool); }
void ReadValue(const DataNode& node, int& value) { value = Convert(node, node.Raw(), &Json::AsInt); }
void ReadValue(const DataNode& node, int64_t& value) { value = Convert(node, node.Raw(), &Json::AsInt64); }
void ReadValue(const DataNode& node, float& value) { value = Convert(node, node.Raw(), &Json::AsFloat); }
void ReadValue(const DataNode& node, double& value) { value = Convert(node, node.Raw(), &Json::AsDouble); }
void ReadValue(const DataNode& node, std::string& value) { value = Convert(node, node.Raw(), &Json::AsString); }
void ReadValue(const DataNode& node, Vec2& value) { ReadVector(node, value); }
void ReadValue(const DataNode& node, IVec2& value) { ReadVector(node, value); }
void ReadValue(const DataNode& node, Vec3& value) { ReadVector(node, value); }
void ReadValue(const DataNode& node, Vec4& value) { ReadVector(node, value); }
void ReadValue(const DataNode& node, Quat& value) { value = FromEuler(node.As<Vec3>()); }

std::optional<Color> ParseColor(std::string_view text) {
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    const bool hasAlpha = text.size() == 9;
    if (!(text.size() == 7 || hasAlpha) || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255) : Color::Hex(bits);
}

void ReadValue(const DataNode& node, Color& value) {
    const auto text = node.As<std::string>();
    const auto color = ParseColor(text);
    if (!color) node.Fail(fmt::format("\"{}\" is not a colour such as \"#ff8800\"", text));
    value = *color;
}

void ReadValue(const DataNode& node, Curve& value) {
    const auto points = (node.IsObject() ? node["linear"] : node).As<std::vector<Vec2>>();
    node.Check(!points.empty(), "a curve needs a key");
    node.Check(std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; }), "the keys' times must rise");
    value = node.IsObject() ? Curve::Linear(points) : Curve::Smooth(points);
}

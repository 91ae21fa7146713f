/*
 * Walks a recipe's tree and appends its shapes to one mesh. Bake resolves the caller's colours;
 * AddModel then reads the model's own settings and hands its parts to AddPart, which recurses into
 * groups, goes back to AddModel for uses and passes plain shapes to AddShape. Scope travels by
 * value, so what a part sets reaches its contents but not its siblings. The mesh, the omitted
 * directions and the shape count are shared by the whole walk. A check takes the same path without
 * adding surfaces or entering used models.
 */
#include "engine/render/model/baker.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <glm/ext/matrix_transform.hpp>
#include <sstream>

#include "engine/render/model/mesh_builder.h"
#include "engine/render/model/part_shape.h"

namespace {

// Models may nest at depths 0 to 15; reaching 16 is taken as a model that uses itself.
constexpr int kDeepestUse = 16;

// What a part inherits from the groups and models round it.
struct Scope {
    Mat4 placement{1};
    std::map<std::string, Vec4, std::less<>> colors;
    Paint paint;
    // Empty until a part or something round it decides; the shape's isRound then settles it.
    std::optional<bool> smooth;
    // True after an odd number of mirrorings in x, when a bone must give way to its opposite.
    bool swapsSides = false;
    int depth = 0;
};

struct Copy {
    Mat4 placement{1};
    bool swapsSides = false;
};

// A palette's key, such as "cloth" or "trim_2", rather than a colour written out.
bool IsName(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
    });
}

// "LeftArm" becomes "RightArm" and "ArmL" becomes "ArmR". The last letter is tried only when
// neither word occurs, and a name such as "Spine" comes back unchanged.
std::string OtherSide(std::string bone) {
    for (const auto& [side, other] : {std::pair<std::string, std::string>{"Left", "Right"}, {"Right", "Left"}}) {
        if (const size_t at = bone.find(side); at != std::string::npos) return bone.replace(at, side.size(), other);
    }
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

std::vector<Vec3> ReadDirections(const DataNode& node) {
    std::vector<Vec3> directions;
    std::istringstream words(node.As<std::string>());
    for (std::string word; words >> word;) {
        node.Check(word.size() == 2 && (word[0] == '+' || word[0] == '-') && word[1] >= 'x' && word[1] <= 'z',
                   "expected directions such as \"-y +x\"");
        // The letters are consecutive, so the difference is the axis index: "-y" gives (0, -1, 0).
        directions.emplace_back(0)[word[1] - 'x'] = word[0] == '+' ? 1 : -1;
    }
    return directions;
}

void ReadAngle(const DataNode& node, PictureAngle& angle) {
    node.Read("yaw", angle.yaw);
    node.Read("pitch", angle.pitch);
    node.Read("roll", angle.roll);
    node.Read("top", angle.top);
    DataFile::RejectUnread(node);
}

std::vector<Copy> Repeated(const DataNode& part, const Mat4& first) {
    const auto repeat = part.Find("repeat");
    if (!repeat) return {{first}};
    const int count = (*repeat)["count"].As<int>();
    repeat->Check(count >= 1 && count <= 500, "count must be from 1 to 500");
    const Vec3 step = repeat->Get("step", Vec3(0)), turn = repeat->Get("turn", Vec3(0));
    const float grow = repeat->Get("grow", 1.0f);
    std::vector<Copy> copies;
    copies.reserve(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        const auto i = static_cast<float>(index);
        // Growth compounds and acts on the shape before its own pose, while step and turn add up
        // and act outside that pose. With count 3, step (1, 0, 0) and grow 0.5, the copies are
        // shifted by 0, 1 and 2 at sizes 1, 0.5 and 0.25.
        copies.push_back(
            {Compose(step * i, FromEuler(turn * i), Vec3(1)) * glm::scale(first, Vec3(std::pow(grow, i)))});
    }
    return copies;
}

std::vector<Copy> Scattered(const DataNode& places, const std::vector<Copy>& originals) {
    std::vector<Copy> copies;
    for (const DataNode& place : places.Items()) {
        auto numbers = place.As<std::vector<float>>();
        place.Check(numbers.size() >= 3 && numbers.size() <= 5, "expected [x, y, z], with a yaw and a scale if wanted");
        // Taken before the resize cuts it off. The resize also fills in a missing yaw with 0, so
        // [1, 0, 2] is an unturned copy at full size.
        const float scale = numbers.size() == 5 ? numbers[4] : 1;
        numbers.resize(4);
        const Mat4 move = Compose({numbers[0], numbers[1], numbers[2]}, AngleAxis(numbers[3], kUp), Vec3(scale));
        // Each place takes the whole set, so 3 repeats at 4 places make 12 copies. Mirroring comes
        // later, so no side is swapped yet.
        for (const Copy& original : originals) copies.push_back({move * original.placement});
    }
    return copies;
}

void AddReflections(const DataNode& axes, std::vector<Copy>& copies) {
    for (char axis : axes.As<std::string>()) {
        axes.Check(axis >= 'x' && axis <= 'z', "expected axes such as \"x\" or \"xz\"");
        Mat4 reflection(1);
        reflection[axis - 'x'][axis - 'x'] = -1;
        // Walks a snapshot, since adding to the list being walked would invalidate its iterators.
        // Each axis doubles the list: "xz" makes 4 copies of 1, and 2 of them have swapped sides,
        // because only x exchanges left and right.
        for (const Copy& copy : std::vector(copies))
            copies.push_back({reflection * copy.placement, copy.swapsSides != (axis == 'x')});
    }
}

// `underside` is the height of the shape's lowest point, which "on" stands on.
std::vector<Copy> ReadCopies(const DataNode& part, float underside) {
    Vec3 position(0);
    const bool stands = part.Read("on", position);
    if (!stands) part.Read("at", position);
    const Mat4 pose = Compose(position, part.Get("rot", kNoRotation), part.Get("scale", Vec3(1)));
    // The lift is inside the pose, so it is scaled and turned with the shape. A box from -0.5 to
    // 0.5 is raised by 0.5 before the scale, which puts its underside at `position`.
    std::vector<Copy> copies = Repeated(part, stands ? glm::translate(pose, -kUp * underside) : pose);
    // Repeats come first, then places, then mirrors; each stage multiplies the copies from the one
    // before.
    if (const auto places = part.Find("copies")) copies = Scattered(*places, copies);
    if (const auto axes = part.Find("mirror")) AddReflections(*axes, copies);
    return copies;
}

// Keeps references to the mesh, the book and the common colours, which must outlive it. Make a new
// one for each bake: the omitted directions and the shape count are not reset.
class Baker {
public:
    Baker(Mesh& bakedMesh, RecipeBook& recipes, const Palette& commonColors, bool onlyChecks = false)
        : mesh(bakedMesh), book(recipes), common(commonColors), checking(onlyChecks) {}

    void Bake(std::string_view name, const Palette& palette) {
        const Recipe recipe = book.Find(name);
        Scope scope;
        // Resolved in an empty scope, so these may name common colours but not each other.
        for (const auto& [key, text] : palette) scope.colors[key] = Resolve(text, {}, recipe.model);
        AddModel(recipe, std::move(scope));
    }

private:
    Vec4 Resolve(std::string_view text, const Scope& scope, const DataNode& where) const {
        // Splits at the last star and resolves the rest again, so factors chain: "cloth*0.5*0.5"
        // has a quarter of cloth's red, green and blue. Alpha is kept.
        if (const size_t star = text.rfind('*'); star != std::string_view::npos) {
            float brightness = 1;
            const auto parsed = std::from_chars(text.data() + star + 1, text.data() + text.size(), brightness);
            where.Check(parsed.ec == std::errc() && parsed.ptr == text.data() + text.size(),
                        "expected a number after *");
            return Resolve(text.substr(0, star), scope, where) * Vec4(Vec3(brightness), 1);
        }
        // Colours in scope hide common ones of the same name. A common colour's text is parsed
        // directly, not looked up again.
        if (const auto named = scope.colors.find(text); named != scope.colors.end()) return named->second;
        if (const auto named = common.find(std::string(text)); named != common.end()) text = named->second;
        const std::optional<Color> color = ParseColor(text);
        // White stands in for the unknown name. Text with anything but letters, digits and
        // underscores still fails.
        if (!color && checking && IsName(text)) return Vec4(1);
        if (!color) where.Fail(fmt::format("there is no colour \"{}\"", text));
        return Rgba(*color);
    }

    Vec4 Resolve(const DataNode& node, const Scope& scope) const {
        return Resolve(node.As<std::string>(), scope, node);
    }

    // A model's and a file's colours give way to those from outside; a use's and a group's replace them.
    void ReadPalette(const DataNode& holder, Scope& scope, bool replaces) const {
        const auto palette = holder.Find("palette");
        if (!palette) return;
        for (const auto& [key, text] : palette->Members()) {
            // Stored at once, so entries read later may name it. One that gives way is not
            // resolved, so its text goes unchecked.
            if (replaces || !scope.colors.contains(key)) scope.colors.insert_or_assign(key, Resolve(text, scope));
        }
    }

    void ReadPaint(const DataNode& part, Scope& scope) const {
        if (const auto color = part.Find("color")) {
            // A single colour serves as both ends, which makes a flat gradient.
            const std::vector<DataNode> ends = color->IsArray() ? color->Items() : std::vector{*color, *color};
            color->Check(ends.size() == 2, "a gradient has two colours");
            scope.paint.bottom = Resolve(ends[0], scope);
            scope.paint.top = Resolve(ends[1], scope);
        }
        part.Read("glow", scope.paint.glow);
        part.Read("bone", scope.paint.bone);
        part.Read("smooth", scope.smooth);
    }

    // The model's own colours win over its file's, yet may be written in terms of them.
    void ReadModelPalettes(const Recipe& recipe, Scope& scope) const {
        // Taken before the file's palette is added, to tell colours from outside, which win, from
        // the file's, which the model may replace. A model's cloth of "cloth*0.8" is thus the
        // file's cloth darkened.
        const Scope outside = scope;
        ReadPalette(recipe.file->Root(), scope, false);
        const auto palette = recipe.model.Find("palette");
        if (!palette) return;
        for (const auto& [key, text] : palette->Members()) {
            if (!outside.colors.contains(key)) scope.colors.insert_or_assign(key, Resolve(text, scope));
        }
    }

    void AddModel(const Recipe& recipe, Scope scope) {
        const DataNode& model = recipe.model;
        model.Check(scope.depth < kDeepestUse, "the model uses itself");
        // Compares the depth before raising it, so the outermost model sees 0 here and 1 from then
        // on, as the omit test below expects.
        const bool setsAngle = scope.depth++ == 0 && mesh.vertices.empty();
        PictureAngle unusedAngle;
        // The file comes first, so the model's values win where both give one. A used model's
        // angle goes to a spare, and is still read and checked.
        for (const DataNode& holder : {recipe.file->Root(), model}) {
            if (const auto icon = holder.Find("icon")) ReadAngle(*icon, setsAngle ? mesh.iconAngle : unusedAngle);
        }
        // The outermost model's directions hold for the whole bake; those of used models have no
        // effect.
        if (const auto omit = model.Find("omit"); omit && scope.depth == 1) omitted = ReadDirections(*omit);
        ReadModelPalettes(recipe, scope);
        if (const auto points = model.Find("points")) {
            // Used models add their points too. If one is used twice, its names occur twice, and
            // Mesh::FindPoint returns the first.
            for (const auto& [name, point] : points->Members())
                mesh.points.emplace_back(name, scope.placement * Vec4(point.As<Vec3>(), 1));
        }
        for (const DataNode& part : model["parts"].Items()) AddPart(part, scope);
        // Must follow the parts, since members not yet looked up would be rejected.
        DataFile::RejectUnread(model);
    }

    void AddPart(const DataNode& part, Scope scope) {
        const auto group = part.Find("group");
        const auto use = group ? std::nullopt : part.Find("use");
        // Read before the paint, so that the part's colour may name an entry of its own palette.
        if (group || use) ReadPalette(part, scope, true);
        if (use && !book.Has(use->As<std::string>())) use->Fail("there is no such model");
        ReadPaint(part, scope);
        // The running count gives each shape its own seed for roughness. The copies of this part
        // share one surface, but a copied group reads its members anew, with new seeds. Inserting
        // a part shifts the seeds of those after it.
        const PartShape shape = group || use ? PartShape{} : ReadPartShape(part, ++shapesRead, !checking);

        // The loop overwrites the scope, so each copy has to start from this and not from the copy
        // before.
        const Copy parent{scope.placement, scope.swapsSides};
        for (const Copy& copy : ReadCopies(part, shape.surface.GetBounds().min.y)) {
            scope.placement = parent.placement * copy.placement;
            // A mirrored part in a mirrored group is back on its first side.
            scope.swapsSides = parent.swapsSides != copy.swapsSides;
            if (group) {
                for (const DataNode& member : group->Items()) AddPart(member, scope);
            } else if (use) {
                // A check reads each recipe once, on its own, and not again inside each of its users.
                if (!checking) AddModel(book.Find(use->As<std::string>()), scope);
            } else {
                AddShape(part, shape, scope);
            }
        }
    }

    void AddShape(const DataNode& part, const PartShape& shape, const Scope& scope) {
        Paint paint = scope.paint;
        paint.smooth = scope.smooth.value_or(shape.isRound);
        if (scope.swapsSides) paint.bone = OtherSide(paint.bone);
        if (checking) return;
        // AppendSurface knows nothing of recipes, so running out of vertices or bones is reported
        // here against the part that did it.
        try {
            AppendSurface(mesh, shape.surface, scope.placement, paint, omitted);
        } catch (const std::length_error& error) {
            part.Fail(error.what());
        }
    }

    Mesh& mesh;
    RecipeBook& book;
    const Palette& common;
    bool checking;
    std::vector<Vec3> omitted;
    unsigned shapesRead = 0;
};

}  // namespace

void BakeModel(Mesh& mesh, RecipeBook& book, std::string_view name, const Palette& palette, const Palette& common) {
    Baker(mesh, book, common).Bake(name, palette);
}

void CheckModel(RecipeBook& book, std::string_view name, const Palette& common) {
    // Receives the points and the icon's angle, but no surface, and is then dropped.
    Mesh unused;
    Baker(unused, book, common, true).Bake(name, {});
}

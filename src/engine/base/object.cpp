#include "engine/base/object.h"

#include <vector>

#include "engine/base/format.h"

constinit uint32_t* ObjectId::generations = nullptr;

namespace {

struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> vacant;
};

// Never deleted: handles in static storage may be read while the process exits.
SlotTable& Slots() {
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.vacant.empty()) {
        identity.slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        ObjectId::generations = slots.generations.data();
    } else {
        identity.slot = slots.vacant.back();
        slots.vacant.pop_back();
    }
    identity.generation = slots.generations[identity.slot];
}

void Object::Expire() {
    if (!identity.IsAlive()) return;
    SlotTable& slots = Slots();
    // A slot whose generations have run out is retired rather than reused.
    if (++slots.generations[identity.slot] != 0) slots.vacant.push_back(identity.slot);
}

void ThrowMissingObject(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw MissingObjectError("Used a reference to a missing or destroyed " + name);
}

#pragma once

namespace ms {

/// What the equipment panels need of the screen that they are opened on: the general's detail screen, or the
/// equipment screen. The panels are modal layers of that screen, so they never outlive it.
class EquipHost {
public:
    virtual ~EquipHost() = default;

    /// What that general wears has changed, or one of his items has: redraws from the record.
    virtual void Updata(int heroIndex) = 0;
    /// Sends the wear table if it has been edited. Call it ahead of any request that depends on what is worn.
    virtual void save() = 0;
};

}  // namespace ms

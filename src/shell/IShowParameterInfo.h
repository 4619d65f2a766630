#pragma once

// Read view of an upgradable ship parameter, for the hangar rows and the battle.
class IShowParameterInfo {
public:
    virtual ~IShowParameterInfo() = default;

    virtual int Level() const = 0;
    virtual float GetValue() const = 0;
    virtual bool IsCanUpgrade() const = 0;
    virtual int PriceUpgrade() const = 0;
    virtual float ValuePerLevel() const = 0;
};

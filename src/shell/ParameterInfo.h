#pragma once

// A fixed ship parameter as authored on the ship asset.
class ParameterInfo {
public:
    virtual ~ParameterInfo() = default;

    float startValue = 0;

    virtual float GetValue() const;
};

#pragma once
// A material stand-in: a shader's name, how many passes it has, and the float properties set
// on it. Nothing is drawn with it; blits record which pass they asked for.
#include <map>
#include <optional>
#include <string>

namespace engine {

class Material {
public:
    explicit Material(std::string name, int passCount = 1) : name_(std::move(name)), passCount_(passCount) {}

    const std::string& Name() const { return name_; }
    int PassCount() const { return passCount_; }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    std::optional<float> GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
    }

private:
    std::string name_;
    int passCount_;
    std::map<std::string, float> floats_;
};

}  // namespace engine

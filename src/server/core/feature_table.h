// The features that make up a player, in the order of their login pushes.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace server {

class Feature;
class Player;

struct FeatureRow {
    std::string m_saveName;
    std::type_index m_type;
    std::unique_ptr<Feature> (*m_make)(Player&);
};

using FeatureTable = std::vector<FeatureRow>;

template <typename T>
FeatureRow Row(std::string saveName) {
    return {std::move(saveName), typeid(T),
            [](Player& player) -> std::unique_ptr<Feature> { return std::make_unique<T>(player); }};
}

FeatureTable GameFeatures();

class World;
// Reads every table that the features use, so that a faulty file stops start-up rather than a player's request.
void LoadGameTables(World& world);

}  // namespace server

// A finished dish on its way from the scene that cooked it to the scene that serves it. The record keeps
// the dish's node alive, so the node outlasts its old scene.
#pragma once

#include "core/app/GameNumber.h"
#include "engine/scene/Node.h"

namespace kovra {

enum class FoodType { Sushi = 1, FriedNoodles, KungPao, Coffee, Cake };

class Food {
public:
    Food(FoodType type, Node* food, ProgressStar stars) : type_(type), food_(food), progressStar_(stars) {}

    FoodType getType() const { return type_; }
    void setType(FoodType type) { type_ = type; }
    // The node may still hang in a part of its old scene: remove it from its parent before adding it.
    Node* getFood() const { return food_; }
    void setFood(Node* food) { food_ = food; }
    ProgressStar getProgressStar() const { return progressStar_; }
    void setProgressStar(ProgressStar stars) { progressStar_ = stars; }

private:
    FoodType type_;
    Ref<Node> food_;
    ProgressStar progressStar_;
};

} // namespace kovra

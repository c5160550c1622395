// What the photo commands need of the group photo, a scene that the core does not know otherwise.
#pragma once

#include <string>

namespace kovra {

class Node;
class PrincessModel;

class PhotoStage {
public:
    virtual PrincessModel* getPrincessModel() const = 0;
    // Only names her; the caller puts her into the scene.
    virtual void setPrincessModel(PrincessModel* model) = 0;
    // The host is the character at that position of the photo's list, counted from 0.
    virtual void initHostPeople(int listPosition, bool man) = 0;
    // The pet is a model number, and the crown may be null. Any other number brings nobody.
    virtual void initAnimalWithCrown(int petNumber, Node* crown) = 0;
    virtual void setBackdrop(const std::string& file) = 0;

protected:
    ~PhotoStage() = default;
};

} // namespace kovra

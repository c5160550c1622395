/*
 * Lists the characters and lets model fill in what follows from the number, type and skeleton. The
 * rows are the same in every language.
 */
#include "tables/ModelTemplate.h"

namespace kovra {
namespace {

// Number 4 with "fguest/fguest4" becomes "model4" with "game/skeleton/fguest/fguest4.json" and the
// .atlas beside it. Models 4 to 6 share these files and differ in skin, and 5 also in talkPosY.
ModelTemplate model(int number, ModelTemplate::Type type, float talkPosY, const std::string& skeleton,
                    const std::string& skin) {
    // Derived from the type, so a new kind of animal must be added here too.
    const bool isAnimal = type == ModelTemplate::Cat || type == ModelTemplate::Dog;
    const std::string path = "game/skeleton/" + skeleton;
    return {"model" + std::to_string(number),
            number,
            type,
            isAnimal,
            talkPosY,
            path + ".json",
            path + ".atlas",
            skin};
}

std::vector<ModelTemplate> makeRows(const std::string&) {
    using enum ModelTemplate::Type;
    return {
        model(1, Heroine, -50, "kovra/princess", "hair10"),
        model(2, Prince, 50, "mguest/mguest", "a"),
        model(3, Prince, 50, "mguest/mguest", "b"),
        model(4, Princess, 100, "fguest/fguest4", "a"),
        model(5, Princess, 80, "fguest/fguest4", "b"),
        model(6, Princess, 100, "fguest/fguest4", "c"),
        model(7, Dog, 50, "dog/dog", "a"),
        model(8, Cat, 50, "cat/cat", "a"),
        model(9, SalonHeroine, 50, "p008/hair/hair", "hair01"),
    };
}

} // namespace

void ModelTemplate::InitData() {
    ConfigDataTemplate<ModelTemplate>::build(makeRows);
}

} // namespace kovra

// Poses baked layouts and skeletons as flat lists of pictures, in game coordinates (y up).
#pragma once

#include "baker/core/Data.h"
#include "baker/review/Review.h"

#include <map>

namespace kovra::baker {

struct Piece {
    // None for a node that draws nothing.
    std::optional<Bitmap> bitmap;
    // Takes the square from (0, 0) to (1, 1) to its place.
    Matrix matrix;
    double opacity = 1;
    std::string name;
};

class Stage {
public:
    explicit Stage(const ReviewOptions& options);

    bool isLayout() const { return !subject_->at("Content").isNull(); }
    // The names of the subject's animations, with their lengths in seconds.
    std::vector<std::pair<std::string, double>> animations() const;
    std::vector<Piece> pose(const std::string& animation, double time);

private:
    struct Casting {
        std::string skin, animation;
        double time = 0;
        std::vector<std::string> slotPictures;
    };

    const Data& json(const std::string& path);
    const Bitmap& picture(const std::string& path);
    const Bitmap& region(const std::string& skeleton, const std::string& name);
    void addSkeleton(const std::string& path, const Casting& casting, const Matrix& matrix, double opacity);
    void addNode(const Data& node, const Data& content, double frame, const Matrix& outer,
                 double outerOpacity);

    const ReviewOptions& options_;
    std::map<std::string, Data> files_;
    std::map<std::string, Bitmap> pictures_;
    const Data* subject_;
    std::vector<Piece> pieces_;
};

} // namespace kovra::baker

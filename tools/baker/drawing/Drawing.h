// An SVG source made whole: every <use> is replaced by what it uses, classes and palette names by plain
// attributes, and the resources it refers to are copied in. It depends on no other file any more.
#pragma once

#include "baker/drawing/Element.h"

namespace kovra::baker {

class Drawing {
public:
    Drawing(const Sources& sources, const std::string& file);

    const Element& root() const { return root_; }
    Box viewBox() const;

    // The gradient, clip path or the like that a "url(#...)" or "#..." in this drawing stands for, or null.
    const Element* resource(const std::string& reference) const;
    // What a data-box="#id" in this drawing stands for.
    const Element& boxSource(const std::string& reference) const { return *boxSources_.at(reference); }

    // Changes whenever anything that the drawing shows or says does.
    std::string fingerprint() const;

private:
    class Resolver;

    Element root_;
    Element resources_;
    std::vector<const Element*> resourcesByNumber_;
    // Elements that are not part of the drawing but lend it their boxes.
    Element outsiders_;
    std::map<std::string, const Element*> boxSources_;
};

} // namespace kovra::baker

/*
 * Cuts a picture into jigsaw pieces. cutJigsaws searches the tree for elements with data-jigsaw,
 * and cut computes an outline for each cell of the grid, writes the places as SVG text and parses
 * that into a new first child. The existing children become the loose pieces, dealt out to the
 * places in shuffled order. It should run once on a tree: the added board would count as one piece
 * too many the second time.
 */
#include "baker/drawing/Jigsaw.h"

#include <algorithm>
#include <random>

namespace kovra::baker {

namespace {

// One side of a piece, as path data. The knob points to the left of the way for 1, to the right for -1, and 0
// is a straight side. The curve is its own mirror image, so that neighbours, who draw it backwards, fit.
std::string side(Point from, Point to, double knob, int direction) {
    if (direction == 0) return fmt::format("L{} {}", to.x, to.y);
    const double length = glm::distance(from, to);
    const Point along = (to - from) / length;
    // With y down, a side going right has along (1, 0) and out (0, -1), which is up, for direction
    // 1.
    const Point out = Point(along.y, -along.x) * static_cast<double>(direction);
    // The curve is measured in knobs from the middle of the side. For a side of 100 and a knob of
    // 23, end is about 2.17, and times 23 that is the 50 to either corner.
    const double end = length / 2 / knob;
    // The seven points, their mirror images and the final corner make 15, five cubic curves of
    // three points each. Any change must keep the total a multiple of three.
    const Point half[] = {{end * 0.6, -0.04}, {0.8, -0.26}, {0.44, -0.04}, {0.16, 0.14},
                          {0.62, 0.42},       {0.52, 0.72}, {0.4, 1.1}};

    std::string path = "C";
    const auto add = [&](double x, double y) {
        const Point point = (from + to) / 2.0 + (along * x + out * y) * knob;
        path += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    };
    for (const Point& point : half) add(-point.x, point.y);
    std::for_each(std::rbegin(half), std::rend(half), [&](const Point& point) { add(point.x, point.y); });
    add(end, 0);
    return path;
}

std::string outline(int column, int row, int columns, int rows, Point origin, Point cell) {
    const auto corner = [&](int right, int down) {
        return origin + cell * Point(column + right, row + down);
    };
    const double knob = 0.23 * std::min(cell.x, cell.y);
    // As on a chessboard, knobs above and below go with sockets left and right.
    const int upright = (column + row) % 2 ? 1 : -1;
    // Goes clockwise from the top left corner, with straight sides at the rim. Cell (0, 0) has
    // upright -1, so its right side goes down with 1 and bulges right; its neighbour draws that
    // side upwards with -1, which bulges right too.
    return fmt::format("M{} {}", corner(0, 0).x, corner(0, 0).y) +
           side(corner(0, 0), corner(1, 0), knob, row > 0 ? upright : 0) +
           side(corner(1, 0), corner(1, 1), knob, column + 1 < columns ? -upright : 0) +
           side(corner(1, 1), corner(0, 1), knob, row + 1 < rows ? upright : 0) +
           side(corner(0, 1), corner(0, 0), knob, column > 0 ? -upright : 0) + "Z";
}

// The clip path hides the outer half of the white stroke, so 4 of its 8 units show inside the
// edge. The dark line lies outside the clipped group and keeps its full width.
std::string placeSprite(const Element& jigsaw, int number, const std::string& outline) {
    return fmt::format(R"svg(<clipPath id="{0}-{1}"><path d="{2}"/></clipPath>
        <g data-sprite="puzzleBG_{1}" data-picture="piece{1}" data-opacity=".5">
          <g clip-path="url(#{0}-{1})"><use href="{3}"/><path d="{2}" fill="none" stroke="#fff" stroke-width="8" opacity=".6"/></g>
          <path d="{2}" fill="none" stroke="plum-dark" stroke-width="3"/>
        </g>)svg",
                       jigsaw.require("id"), number, outline, jigsaw.require("data-of"));
}

void cut(Element& jigsaw) {
    const auto grid = jigsaw.numbers("data-jigsaw", 2, 2);
    const auto area = jigsaw.numbers("data-area", 4, 4);
    const int columns = grid[0], rows = grid[1];
    std::vector<Element*> pieces;
    for (Element& child : jigsaw.children) {
        if (!child.tag.empty()) pieces.push_back(&child);
    }
    // The check on columns also refuses two negative numbers, whose product could match the count.
    if (columns < 1 || std::ssize(pieces) != columns * rows)
        jigsaw.fail("a jigsaw needs one child for each piece");
    // The seed is the number of pieces, so repeated runs deal them out alike and the output stays
    // stable.
    std::ranges::shuffle(pieces, std::mt19937(pieces.size()));

    std::string places = "<g>";
    for (int i = 0; i < columns * rows; ++i) {
        // Places are numbered row by row from 1: with 3 columns, i = 4 is column 1, row 1 and
        // piece 5.
        places += placeSprite(jigsaw, i + 1,
                              outline(i % columns, i / columns, columns, rows, {area[0], area[1]},
                                      {area[2] / columns, area[3] / rows}));
        pieces[i]->attributes["data-sprite"] = fmt::format("puzzleTouch_{}", i + 1);
        pieces[i]->attributes["data-file"] = fmt::format("piece{}", i + 1);
    }
    // The board is added only now, so it was not counted as a piece, and in front, so it is drawn
    // beneath them. The list keeps the pointers in pieces valid.
    Element& board = jigsaw.children.emplace_front();
    board.parent = &jigsaw;
    parseSvg(places + "</g>", jigsaw.place.file, board);
}

} // namespace

void cutJigsaws(Element& element) {
    // Does not descend into a jigsaw, so one nested inside another stays uncut.
    if (element.has("data-jigsaw")) return cut(element);
    for (Element& child : element.children) cutJigsaws(child);
}

} // namespace kovra::baker

#pragma once

// The furniture side of an item definition: how it sits on the house decoration grid.
struct CustomisationType {
    bool isItStackeble = false; // may stand on top of another piece
    bool isCarpet = false;
    bool goesOnWall = false;
    bool couldHaveStack = false; // may carry a stacked piece
    int colQnt = 0;              // footprint in grid columns and rows
    int rowQnt = 0;
};

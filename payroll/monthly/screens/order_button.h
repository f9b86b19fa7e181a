#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"

namespace xud {

/// Its caption names the order of a grid, and each press moves on to the next.
class OrderButton : public Button {
public:
    struct Order {
        std::string caption;
        std::function<void(Rows&)> sort;
    };

    OrderButton(const std::string& name, Grid& grid, std::vector<Order> orders);

    /// Gives the grid these rows, in the order named.
    void fillGrid(Rows rows);

private:
    Grid& grid_;
    std::vector<Order> orders_;  // the current one first
};

}  // namespace xud

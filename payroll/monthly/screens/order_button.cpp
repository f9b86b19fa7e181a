#include "payroll/monthly/screens/order_button.h"

#include <algorithm>

namespace xud {

OrderButton::OrderButton(const std::string& name, Grid& grid, std::vector<Order> orders)
    : Button(name, orders.front().caption), grid_(grid), orders_(std::move(orders)) {
    setFixedWidth(120);
    onClick([this] {
        std::rotate(orders_.begin(), orders_.begin() + 1, orders_.end());
        setCaption(orders_.front().caption);
        grid_.changeRows(orders_.front().sort);
    });
}

void OrderButton::fillGrid(Rows rows) {
    orders_.front().sort(rows);
    grid_.setRows(std::move(rows));
}

}  // namespace xud

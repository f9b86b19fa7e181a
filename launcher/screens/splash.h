#pragma once

#include <QWidget>
#include <string>

namespace xud {

/// The splash of the launcher's start, in sight for as long as the object lives.
class Presenta : public QWidget {
public:
    explicit Presenta(const std::string& caption);

private:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace xud

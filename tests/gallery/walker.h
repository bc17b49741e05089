#pragma once

#include <random>
#include <string>
#include <vector>

class QDialog;
class QTableView;
class QWidget;

namespace stkbas {

/// A user who presses and types at random, and the same each time for one seed.
class Walker {
public:
    explicit Walker(const std::string& seed);

    /// Does one thing in the topmost window of the newest thread. False when no window is open.
    bool step();
    /// What was done so far, a line each.
    const std::string& trail() const { return trail_; }

private:
    void work(QDialog& window);
    void use(QWidget& control);
    void useList(QTableView& list);
    void type(QWidget& entry);
    void press(QWidget& target, const char* key);
    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    const auto& anyOf(const auto& items)
    {
        return *std::next(std::begin(items), below(static_cast<int>(std::size(items))));
    }

    std::mt19937 random_;
    std::string trail_;
};

} // namespace stkbas

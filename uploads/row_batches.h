#pragma once

#include "app/short_text.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Rows of cells by place, written end to end; a place a row was given no cell for is empty.
class RowBatch {
public:
    explicit RowBatch(std::size_t places);

    // The cell at this place of the row being written.
    void put(std::size_t place, std::string_view cell)
    {
        if (cell.size() > bytes_.size() - used_)
            grow(cell.size());
        copy_short(bytes_.data() + used_, cell);
        starts_[rows_ * places_ + place] = used_;
        sizes_[rows_ * places_ + place] = cell.size();
        used_ += cell.size();
    }
    // Ends the row being written; the next begins with every place empty.
    void end_row();
    std::size_t rows() const { return rows_; }
    std::size_t places() const { return places_; }
    std::string_view cell(std::size_t row, std::size_t place) const
    {
        return std::string_view(bytes_.data() + starts_[row * places_ + place], sizes_[row * places_ + place]);
    }
    // Empties the batch, keeping its room.
    void clear();

private:
    [[gnu::noinline]] void grow(std::size_t needed);

    std::size_t places_;
    std::string bytes_;
    std::size_t used_ = 0;
    // Where each cell starts and how long it is, by row and place, the row being written last.
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> sizes_;
    std::size_t rows_ = 0;
};

// Hands rows to a taker on a thread of its own, a batch at a time, so that taking them
// overlaps reading them. The taker gets the rows in their order, one at a time, the views
// lasting until it returns; once finish returns it has taken them all, and what it threw
// comes out of finish. A pipeline ended without finish takes no more batches.
class RowPipeline {
public:
    using Taker = std::function<void(const std::vector<std::string_view>& cells)>;

    RowPipeline(const Taker& take, std::size_t places);
    ~RowPipeline();
    RowPipeline(const RowPipeline&) = delete;
    RowPipeline& operator=(const RowPipeline&) = delete;

    void put(std::size_t place, std::string_view cell) { filling_.put(place, cell); }
    void end_row()
    {
        filling_.end_row();
        if (filling_.rows() == batch_rows)
            hand_on();
    }
    void finish();

private:
    // Enough rows that handing a batch on costs little beside them; few enough batches that
    // their room stays small beside the file.
    static constexpr std::size_t batch_rows = 256;
    static constexpr std::size_t most_waiting = 2;

    void hand_on();
    void take_batches(std::size_t places);
    void stop();

    const Taker& take_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RowBatch> waiting_;
    std::vector<RowBatch> spare_;
    RowBatch filling_;
    bool all_handed_on_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread taker_;
};

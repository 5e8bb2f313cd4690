/*
 * Moves rows from the thread that fills them in to a second thread that passes each to a callback.
 * A filled batch is queued in waiting_, and once its rows are taken it is emptied and returns
 * through spare_ for reuse. While both threads run, mutex_ guards the queues, flags and failure_,
 * but filling_ belongs to the filling side alone.
 */
#include "uploads/row_batches.h"

#include <algorithm>

RowBatch::RowBatch(std::size_t places) : places_(places), bytes_(1024, '\0'), starts_(places), sizes_(places) {}

void RowBatch::end_row()
{
    ++rows_;
    // The new entries are zero, so a place never put reads as empty. With 3 places, the second row
    // uses entries 3 to 5.
    starts_.resize(starts_.size() + places_);
    sizes_.resize(sizes_.size() + places_);
}

void RowBatch::clear()
{
    used_ = 0;
    rows_ = 0;
    starts_.assign(places_, 0);
    sizes_.assign(places_, 0);
}

void RowBatch::grow(std::size_t needed) { bytes_.resize(std::max(2 * bytes_.size(), used_ + needed)); }

RowPipeline::RowPipeline(const Taker& take, std::size_t places) : take_(take), filling_(places)
{
    taker_ = std::thread([this, places] { take_batches(places); });
}

RowPipeline::~RowPipeline() { stop(); }

void RowPipeline::hand_on()
{
    std::unique_lock lock(mutex_);
    // A failure must end the wait too, because a stopped taker would never make room.
    changed_.wait(lock, [this] { return waiting_.size() < most_waiting || failure_; });
    if (failure_) {
        // The taker has stopped; what it threw is told by finish.
        filling_.clear();
        return;
    }
    RowBatch next = spare_.empty() ? RowBatch(filling_.places()) : std::move(spare_.back());
    if (!spare_.empty())
        spare_.pop_back();
    waiting_.push_back(std::move(filling_));
    filling_ = std::move(next);
    changed_.notify_all();
}

void RowPipeline::finish()
{
    // Hands on the last, partly filled batch: of 600 rows, end_row passed on 512 and 88 remain.
    if (filling_.rows() > 0)
        hand_on();
    {
        std::lock_guard lock(mutex_);
        all_handed_on_ = true;
    }
    changed_.notify_all();
    taker_.join();
    if (failure_)
        std::rethrow_exception(failure_);
}

void RowPipeline::stop()
{
    if (!taker_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    taker_.join();
}

void RowPipeline::take_batches(std::size_t places)
{
    std::vector<std::string_view> cells(places);
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !waiting_.empty() || all_handed_on_ || stopping_; });
        if (stopping_ || waiting_.empty())
            return;
        RowBatch batch = std::move(waiting_.front());
        waiting_.pop_front();
        changed_.notify_all();
        // Unlocked while rows are taken, so the other thread can queue more meanwhile.
        lock.unlock();
        try {
            for (std::size_t row = 0; row < batch.rows(); ++row) {
                for (std::size_t place = 0; place < cells.size(); ++place)
                    cells[place] = batch.cell(row, place);
                take_(cells);
            }
        } catch (...) {
            lock.lock();
            failure_ = std::current_exception();
            changed_.notify_all();
            return;
        }
        batch.clear();
        lock.lock();
        spare_.push_back(std::move(batch));
    }
}

/*
 * Joins a reading thread to the calling thread through a bounded queue. The reader parses the
 * files in turn, gathers channels and programmes in batches and pushes them; the caller pops each
 * batch and feeds the sinks, so sinks never run on the reading thread. The end, the summed result
 * and an exception from the reader travel through finish; a failure in a sink travels back through
 * stop.
 */
#include "guideimport.h"

#include <QFileInfo>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

namespace {

using Event = std::variant<EpgChannel, EpgProgramme>;
using Batch = std::vector<Event>;

constexpr std::size_t kBatchSize = 2048;
// Batches waiting for the store at most: the reader runs ahead by a few megabytes, never the file.
constexpr std::size_t kQueueLimit = 8;

// Thrown inside the reading thread when the consumer has gone.
struct Stopped {};

// Made for one reader and one consumer, so notify_one is enough on both conditions. At most 8
// batches of 2,048 events, 16,384 in all, wait here.
class BatchQueue {
public:
    // Reader side: false when the consumer stopped.
    bool push(Batch batch) {
        std::unique_lock lock(m_mutex);
        m_space.wait(lock, [this] { return m_stopped || m_batches.size() < kQueueLimit; });
        if (m_stopped)
            return false;
        m_batches.push_back(std::move(batch));
        m_ready.notify_one();
        return true;
    }
    // Must be called however reading ends, or pop would wait for ever once the queue is empty.
    void finish(XmltvReader::Result result, std::exception_ptr failure) {
        std::lock_guard lock(m_mutex);
        m_result = std::move(result);
        m_failure = failure;
        m_finished = true;
        m_ready.notify_one();
    }
    // Consumer side: false once everything was handed over.
    bool pop(Batch &batch) {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return m_finished || !m_batches.empty(); });
        if (m_batches.empty())
            return false;
        batch = std::move(m_batches.front());
        m_batches.pop_front();
        m_space.notify_one();
        return true;
    }
    void stop() {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_space.notify_one();
    }
    // Read without the lock, so this and failure() may be called only after the reading thread is
    // joined.
    XmltvReader::Result result() const { return m_result; }
    std::exception_ptr failure() const { return m_failure; }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_space;
    std::deque<Batch> m_batches;
    bool m_finished = false;
    bool m_stopped = false;
    XmltvReader::Result m_result;
    std::exception_ptr m_failure;
};

} // namespace

XmltvReader::Result GuideImport::run(const XmltvReader::ChannelSink &onChannel,
                                     const XmltvReader::ProgrammeSink &onProgramme) const {
    BatchQueue queue;
    std::atomic<qint64> position{0};
    std::thread reader([&] {
        XmltvReader::Result all;
        all.complete = true;
        std::exception_ptr failure;
        Batch batch;
        batch.reserve(kBatchSize);
        const auto add = [&](Event event) {
            batch.push_back(std::move(event));
            if (batch.size() < kBatchSize)
                return;
            if (!queue.push(std::move(batch)))
                throw Stopped();
            batch = Batch();
            batch.reserve(kBatchSize);
        };
        try {
            qint64 before = 0;
            const XmltvReader xmltv(options);
            for (const QString &file : files) {
                const XmltvReader::Result one = xmltv.readFile(
                    file, [&](const EpgChannel &c) { add(c); }, [&](const EpgProgramme &p) { add(p); },
                    [&](qint64 read) { position.store(before + read, std::memory_order_relaxed); });
                // With files of 100 and 50 bytes, 20 bytes into the second gives 100 + 20 = 120.
                before += QFileInfo(file).size();
                position.store(before, std::memory_order_relaxed);
                all.channels += one.channels;
                all.programmes += one.programmes;
                all.skipped += one.skipped;
                // Later files are still read after a failed one; the first error is the one kept.
                if (!one.complete && all.complete) {
                    all.complete = false;
                    all.error = one.error;
                }
            }
            if (!batch.empty() && !queue.push(std::move(batch)))
                throw Stopped();
        } catch (const Stopped &) {
            all.complete = false;
        } catch (...) {
            // An exception that left the thread function would end the program, so it is carried
            // to run and thrown there.
            failure = std::current_exception();
        }
        queue.finish(all, failure);
    });

    try {
        Batch batch;
        while (queue.pop(batch)) {
            for (const Event &event : batch) {
                if (const auto *channel = std::get_if<EpgChannel>(&event))
                    onChannel(*channel);
                else
                    onProgramme(std::get<EpgProgramme>(event));
            }
            if (onProgress)
                onProgress(position.load(std::memory_order_relaxed));
        }
    } catch (...) {
        // stop has to come before join, since the reader may be waiting for space; join has to
        // come before leaving, since the thread uses queue and position.
        queue.stop();
        reader.join();
        throw;
    }
    reader.join();
    if (onProgress)
        onProgress(position.load(std::memory_order_relaxed));
    // Reached only after the batches already queued went to the sinks.
    if (queue.failure())
        std::rethrow_exception(queue.failure());
    return queue.result();
}

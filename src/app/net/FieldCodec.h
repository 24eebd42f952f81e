#pragma once

#include <bit>
#include <type_traits>

#include "app/net/MessageBook.h"

namespace ms {

/// The servers' links are big-endian, the peer link is little-endian.
enum class ByteOrder { big, little };

/// Lays values out as bytes. Throws `Error` for one that the format cannot carry.
class FieldWriter {
public:
    explicit FieldWriter(ByteOrder order) : order_(order) {}

    std::string take() { return std::move(bytes_); }

    void operator()(const auto&... fields) { (write(fields), ...); }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void write(T value) { writeBits(static_cast<std::uint64_t>(value), sizeof(T)); }
    void write(float value) { write(std::bit_cast<std::uint32_t>(value)); }
    void write(double value) { write(std::bit_cast<std::uint64_t>(value)); }
    void write(const std::string& text);
    void write(const ShortText& text);
    void write(const TerminatedText& text);

    template <Record T>
    void write(const T& record) {
        record.visitFields(*this);
    }

    template <class T>
    void write(const std::vector<T>& list) {
        writeList(list);
    }

    template <class T, std::size_t N>
    void write(const std::array<T, N>& list) {
        writeList(list);
    }

    /// The frame ends at an absent field, so only the last fields of a message can be optional.
    template <class T>
    void write(const std::optional<T>& value) {
        if (value) write(*value);
        ended_ = !value;
    }

    template <class T>
    void write(const Unsent<T>&) {}

private:
    template <class List>
    void writeList(const List& list) {
        writeCount(list.size(), 2);
        for (const typename List::value_type& element : list) {
            write(element);
        }
    }

    void writeBits(std::uint64_t bits, std::size_t width);
    void writeCount(std::size_t count, std::size_t width);

    ByteOrder order_;
    std::string bytes_;
    bool ended_ = false;
};

/// Reads values back from bytes that nobody vouches for. A field that is not there keeps its default.
class FieldReader {
public:
    enum class Outcome {
        complete,
        endedEarly,  ///< between two fields
        cutShort,    ///< inside a field
    };

    FieldReader(std::string_view bytes, ByteOrder order) : rest_(bytes), order_(order) {}

    Outcome outcome() const { return outcome_; }
    std::string_view rest() const { return rest_; }

    void operator()(auto&... fields) { (read(fields), ...); }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void read(T& value) {
        if (const auto bits = readBits(sizeof(T))) value = static_cast<T>(*bits);
    }
    void read(float& value);
    void read(double& value);
    void read(std::string& text) { readText(text, 2); }
    void read(ShortText& text) { readText(text.text, 1); }
    void read(TerminatedText& text);

    template <Record T>
    void read(T& record) {
        record.visitFields(*this);
    }

    template <class T>
    void read(std::vector<T>& list) {
        const auto count = readBits(2);
        if (!count) return;
        list.clear();
        // Growing one by one keeps a forged count from reserving memory.
        while (list.size() < *count && fieldFollows()) {
            T element{};
            read(element);
            list.push_back(std::move(element));
        }
    }

    /// Missing elements keep their defaults and surplus ones are dropped.
    template <class T, std::size_t N>
    void read(std::array<T, N>& list) {
        std::vector<T> elements;
        read(elements);
        for (std::size_t i = 0; i < N && i < elements.size(); ++i) {
            list[i] = std::move(elements[i]);
        }
    }

    template <class T>
    void read(std::optional<T>& value) {
        if (!rest_.empty()) read(value.emplace(T{}));
    }

    template <class T>
    void read(Unsent<T>&) {}

private:
    /// False, and noted in the outcome, when the bytes have run out.
    bool fieldFollows();
    std::optional<std::string_view> take(std::size_t count);
    std::optional<std::uint64_t> readBits(std::size_t width);
    void readText(std::string& text, std::size_t lengthWidth);

    std::string_view rest_;
    ByteOrder order_;
    Outcome outcome_ = Outcome::complete;
};

}  // namespace ms

#pragma once
// The typed value stream: every value starts with one type byte, numbers are little-endian, and
// there are no field names or separators. The archive, the split-rule lists and the picture
// document are all written as such streams; their formats only give the order of the values.
//
//   0x02 int8, 0x03 int16, 0x04 int32            Integer (smallest form that holds the value)
//   0x08 false, 0x09 true                         Boolean
//   0x10 int64 raw (amount x 10,000)              Currency
//   0x06 len8 bytes, 0x0C len32 bytes             String, single-byte code page (Windows-1250)
//   0x14 len32 UTF-8 bytes                        String
//   0x12 count32 UTF-16LE code units              String
//   0x13 int64 whole units                        Currency (read only)

#include "engine/Currency.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace dds {

// Appends values to an in-memory byte buffer. A writer made with a destination hands the buffer to
// it whenever at least `capacitate` bytes have gathered after a value, and on Flush, so that a
// large stream is written in big blocks without being held whole in memory; Bytes() then holds
// only what has not been handed over yet.
class TWriter {
public:
    using Destinatie = std::function<void(std::string_view octeti)>;

    TWriter() = default;
    TWriter(Destinatie destinatie, std::size_t capacitate)
        : FDestinatie(std::move(destinatie)), FCapacitate(capacitate) {}

    void WriteInteger(std::int32_t v);
    void WriteBoolean(bool v);
    void WriteCurrency(Currency v);
    // `utf8` is a UTF-8 text; the form is chosen from its encoding (see the table above).
    void WriteString(std::string_view utf8);
    // Bytes without a type byte, where a format places them between values.
    void WriteRaw(const void* data, std::size_t n);

    const std::string& Bytes() const { return FBytes; }
    std::string TakeBytes();
    // Hands the buffered bytes to the destination; without one, does nothing.
    void Flush();

private:
    void DupaValoare();

    std::string FBytes;
    Destinatie FDestinatie;
    std::size_t FCapacitate = 0;
};

// Reads values from a byte buffer it does not own. A read either consumes a whole value or throws
// and leaves the position where it was. A type byte that cannot start the expected value fails
// with "Invalid property value"; data that ends inside a value, or a length that runs past the
// end of the data, fails with a read error.
class TReader {
public:
    explicit TReader(std::string_view bytes) : FBytes(bytes) {}
    // The reader keeps only a view: a temporary string would be gone before the first read.
    template <typename T>
    requires std::is_same_v<T, std::string>
    explicit TReader(T&&) = delete;

    std::int32_t ReadInteger();
    // An Integer that counts the elements that follow, each taking at least `octetiPeElement`
    // bytes: a negative count, or one that the remaining bytes cannot hold, fails before anything
    // is made for the elements.
    std::size_t ReadCount(std::size_t octetiPeElement);
    // The same check for a count read earlier, when the size of its elements was read after it.
    std::size_t CheckCount(std::int32_t n, std::size_t octetiPeElement) const;
    // True for 0x09, false for any other type byte.
    bool ReadBoolean();
    // 0x10 raw amount; 0x02/0x03/0x04 or 0x13 whole units.
    Currency ReadCurrency();
    // Any of the four string forms, returned as UTF-8.
    std::string ReadString();
    void ReadRaw(void* out, std::size_t n);

    // Type byte of the next value, without consuming it; a read error at the end of the data.
    std::uint8_t PeekType() const;
    bool AtEnd() const { return FPos >= FBytes.size(); }
    std::size_t Remaining() const { return FBytes.size() - FPos; }
    std::size_t Position() const { return FPos; }

private:
    std::string_view FBytes;
    std::size_t FPos = 0;
};

} // namespace dds

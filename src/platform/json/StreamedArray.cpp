/*
 * Parses one JSON object in a single SAX pass, handing the elements of one chosen member array to
 * a callback and collecting the other members in a tree. A level marks where the parse stands
 * outside any value under construction. A scalar there is stored or handed over directly, while an
 * object or array gets a temporary builder that takes the events until its outermost bracket
 * closes. The collected members are taken out once the parse has succeeded.
 */
#include "platform/json/StreamedArray.h"

#include "platform/json/DepthLimit.h"

#include <memory>

namespace borealith::platform::json {

namespace {

using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// SAX events at the outer object's level become its members; the events of one member value
// or of one streamed element go to a tree builder of their own until that value is complete.
class StreamingHandler final : public nlohmann::json_sax<Json> {
public:
    StreamingHandler(const std::string& arrayKey, const std::function<void(Json&&)>& element)
        : m_arrayKey(arrayKey),
          m_element(element)
    {}

    Json takeMembers() { return std::move(m_members); }

    bool null() override { return m_builder ? m_builder->null() : scalar(Json(nullptr)); }
    bool boolean(bool value) override { return m_builder ? m_builder->boolean(value) : scalar(Json(value)); }
    bool number_integer(number_integer_t value) override
    {
        return m_builder ? m_builder->number_integer(value) : scalar(Json(value));
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return m_builder ? m_builder->number_unsigned(value) : scalar(Json(value));
    }
    bool number_float(number_float_t value, const string_t& text) override
    {
        return m_builder ? m_builder->number_float(value, text) : scalar(Json(value));
    }
    bool string(string_t& value) override
    {
        return m_builder ? m_builder->string(value) : scalar(Json(std::move(value)));
    }
    bool binary(binary_t& value) override
    {
        return m_builder ? m_builder->binary(value) : scalar(Json(Json::binary_t(std::move(value))));
    }

    bool start_object(std::size_t size) override
    {
        // While a builder is active, each bracket goes to it through nested(), which keeps the
        // depth count. Without one, the first brace opens the document and a later one begins a
        // value.
        if (m_builder) return nested([&] { return m_builder->start_object(size); }, +1);
        if (m_level == Level::document) {
            m_level = Level::members;
            return true;
        }
        return beginValue([&] { return m_builder->start_object(size); });
    }

    bool key(string_t& name) override
    {
        if (m_builder) return m_builder->key(name);
        // Keys inside a value under construction went to the builder above, so this name still
        // stands when nested() stores the finished value.
        m_key = name;
        return true;
    }

    bool end_object() override
    {
        if (m_builder) return nested([&] { return m_builder->end_object(); }, -1);
        if (m_level != Level::members) return false;
        m_level = Level::done;
        return true;
    }

    bool start_array(std::size_t size) override
    {
        if (m_builder) return nested([&] { return m_builder->start_array(size); }, +1);
        // Only a member of the outer object matches; an equal key deeper down meets an active
        // builder and is built as ordinary data.
        if (m_level == Level::members && m_key == m_arrayKey) {
            m_level = Level::streamed;
            m_members[m_key] = Json::array(); // present, its elements handed over one by one
            return true;
        }
        if (m_level == Level::document) throw Json::type_error::create(302, "the document is not an object", nullptr);
        return beginValue([&] { return m_builder->start_array(size); });
    }

    bool end_array() override
    {
        if (m_builder) return nested([&] { return m_builder->end_array(); }, -1);
        if (m_level != Level::streamed) return false;
        m_level = Level::members;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        throw Json::parse_error::create(101, position, error.what(), nullptr);
    }

private:
    // Moves from document to members, to streamed and back for the chosen array, and to done at
    // the closing brace.
    enum class Level { document, members, streamed, done };

    // A complete value outside any container under construction.
    bool scalar(Json value)
    {
        switch (m_level) {
        case Level::members:
            if (m_key == m_arrayKey) throw Json::type_error::create(302, m_arrayKey + " is not an array", nullptr);
            // A repeated key replaces the earlier value.
            m_members[m_key] = std::move(value);
            return true;
        case Level::streamed: m_element(std::move(value)); return true;
        case Level::document: throw Json::type_error::create(302, "the document is not an object", nullptr);
        case Level::done: return false;
        }
        return false;
    }

    template <class Start>
    bool beginValue(Start start)
    {
        // An object under the chosen key is refused here; an array under it was already taken by
        // start_array().
        if (m_level == Level::members && m_key == m_arrayKey)
            throw Json::type_error::create(302, m_arrayKey + " is not an array", nullptr);
        if (m_level != Level::members && m_level != Level::streamed) return false;
        m_value = Json();
        // The builder writes into m_value by reference, so m_value is cleared first and must stay
        // in place until the builder is gone.
        m_builder = std::make_unique<DomBuilder>(m_value, true);
        m_depth = 0;
        return nested(start, +1);
    }

    // Forwards one container event; when the outermost container closes, the value is complete.
    template <class Event>
    bool nested(Event event, int change)
    {
        if (!event()) return false;
        // For the streamed element {"a":[1]} the depth goes 1, 2, 1, 0, and the last step hands it
        // over.
        m_depth += change;
        if (m_depth > 0) return true;
        m_builder.reset();
        if (m_level == Level::streamed)
            m_element(std::move(m_value));
        else
            m_members[m_key] = std::move(m_value);
        m_value = Json();
        return true;
    }

    // Both references are borrowed from the caller and must outlive the handler.
    const std::string& m_arrayKey;
    const std::function<void(Json&&)>& m_element;
    Level m_level = Level::document;
    std::string m_key;
    Json m_members = Json::object();
    Json m_value;
    std::unique_ptr<DomBuilder> m_builder;
    int m_depth = 0;
};

} // namespace

Json parseStreamingArray(const QByteArray& bytes, const std::string& arrayKey,
                         const std::function<void(Json&&)>& element)
{
    StreamingHandler handler(arrayKey, element);
    if (!parseWithinDepth(bytes, handler))
        throw Json::parse_error::create(101, 0, "the text is not an object of the expected shape", nullptr);
    // Reached only after a successful parse; the move takes the tree out of the handler.
    return handler.takeMembers();
}

} // namespace borealith::platform::json

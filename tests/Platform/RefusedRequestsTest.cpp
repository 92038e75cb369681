#include "WebSessionTest.h"

#include <rapidcheck/gtest.h>

using namespace Qt::StringLiterals;
using Code = TransportError::Code;

namespace {

struct Row
{
    std::string name;
    QByteArray url;
    Code want;
};

const std::vector<Row> rows{
    {"Empty", "", Code::BadURL},
    {"Relative", "/path", Code::BadURL},
    {"NoScheme", "//host/path", Code::BadURL},
    {"NoHost", "http:///path", Code::BadURL},
    {"NoHostAtAll", "https:path", Code::BadURL},
    {"BadHost", "http://a b/", Code::BadURL},
    {"BadPort", "http://host:99999/", Code::BadURL},
    {"User", "http://user@127.0.0.1/", Code::BadURL},
    {"UserAndPassword", "https://user:secret@127.0.0.1/", Code::BadURL},
    {"File", "file:///etc/passwd", Code::UnsupportedURL},
    {"Ftp", "ftp://127.0.0.1/", Code::UnsupportedURL},
    {"Gopher", "gopher://127.0.0.1/x", Code::UnsupportedURL},
    {"Data", "data:text/plain,x", Code::UnsupportedURL},
    {"WebSocket", "ws://127.0.0.1/", Code::UnsupportedURL},
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace

class RefusedAddress : public testing::TestWithParam<Row>
{ };

TEST_P(RefusedAddress, FailsThroughTheEventLoop)
{
    CurlWebSession session;
    const Awaited<Response> answer(session.send(get(QUrl(QString::fromUtf8(GetParam().url)))));
    EXPECT_FALSE(answer.isDone());
    EXPECT_EQ(outcomeOf(answer), failed(GetParam().want));
}

INSTANTIATE_TEST_SUITE_P(
    Of, RefusedAddress, testing::ValuesIn(rows), [](const auto& address) { return address.param.name; });

class RefusedRequest : public testing::Test
{
protected:
    /// The request fails, and no server hears of it.
    void expectRefusal(const Request& request)
    {
        EXPECT_EQ(outcomeOf(session, request), failed(Code::BadURL));
        EXPECT_EQ(server.connections(), 0);
    }

    RawServer server{[](RawConnection& connection) {
        connection.readRequest();
        connection.send(rawAnswer(200));
    }};
    CurlWebSession session;
};

TEST_F(RefusedRequest, HasAHeaderOfSeveralLines)
{
    for (const QByteArray& token : {QByteArray("a\r\nX-Other: b"), QByteArray("a\nb"), QByteArray("a\rb"),
             QByteArray("\r\n"), QByteArray("a\0b", 3), QByteArray("\n", 1)}) {
        Request request = get(server.url());
        request.headers = {{"Authorization", "Bearer " + token}};
        expectRefusal(request);
    }
}

TEST_F(RefusedRequest, HasAHeaderWithoutAProperName)
{
    for (const QByteArray& name : {QByteArray(), QByteArray("X Y"), QByteArray("X:"), QByteArray("X\r\nY")}) {
        Request request = get(server.url());
        request.headers = {{name, "value"}};
        expectRefusal(request);
    }
}

TEST_F(RefusedRequest, HasNoProperMethod)
{
    for (const QByteArray& method : {QByteArray(), QByteArray("GET /x"), QByteArray("GET\r\n")}) {
        Request request = get(server.url());
        request.method = method;
        expectRefusal(request);
    }
}

/// Whatever bytes a token holds: either they arrive as one header line, or nothing leaves at all.
RC_GTEST_FIXTURE_PROP(RefusedRequest, OrTheTokenArrivesAsItIs, (const std::string& token))
{
    const QByteArray value = "Bearer " + QByteArray::fromStdString(token) + ".";
    Request request = get(server.url());
    request.headers = {{"Authorization", value}};
    const Outcome outcome = outcomeOf(session, request);
    if (outcome == failed(Code::BadURL)) {
        RC_ASSERT(value.contains('\r') || value.contains('\n') || value.contains('\0'));
        RC_ASSERT(server.requests() == 0);
    } else {
        RC_ASSERT(server.seen().last().header("Authorization") == value);
    }
}

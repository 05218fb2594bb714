// The relays against a scripted local server: requests as sent, models in order, every failure.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ai/ai_commands.hpp"
#include "ai/ai_services.hpp"
#include "ai/gemini_relay.hpp"
#include "ai/groq_relay.hpp"
#include "fake_http_server.hpp"
#include "lib/command_table.hpp"
#include "lib/worker_pool.hpp"
#include "test_support.hpp"

namespace kovra {
namespace {

using namespace std::chrono_literals;
using testing::FakeReply;
using testing::RecordedRequest;

const std::string kGeminiKey = "gem-SECRET-1";
const std::string kGroqKey = "groq-SECRET-2";
const std::string kNoGroqKey = "Nu ai pus încă o cheie Groq. O poți adăuga din Setări.";
const std::string kTeacherAway =
    "Profesorul nu e disponibil acum. Verifică internetul sau încearcă peste câteva minute.";
const std::string kNoGeminiKey = "Nu ai pus încă o cheie Gemini. O poți adăuga din Setări.";
const std::string kBoardUnread =
    "Tabla nu a putut fi citită acum. Poți să te autopunctezi după barem.";
const std::string kGroqTarget = "/openai/v1/chat/completions";

std::string geminiTarget(std::string_view model) {
  return "/v1beta/models/" + std::string(model) + ":generateContent";
}

// The model a recorded request was meant for: in the path for Gemini, in the body for Groq.
std::string modelOf(const RecordedRequest& request) {
  if (request.target == kGroqTarget) return request.json().value("model", "");
  const std::string prefix = "/v1beta/models/";
  const std::size_t colon = request.target.rfind(':');
  return request.target.substr(prefix.size(), colon - prefix.size());
}

// A fake server for both services, a data directory with the keys a test asks for, and the
// relay commands aimed at the server with short time-outs.
class RelayTest : public ::testing::Test {
 protected:
  testing::ScopedEnv noGemini{"GEMINI_API_KEY", nullptr};
  testing::ScopedEnv noGroq{"GROQ_API_KEY", nullptr};
  // A proxy set in the developer's shell must not stand between the relays and the server.
  testing::ScopedEnv noProxy{"no_proxy", "127.0.0.1"};
  testing::TempDir dataDir;
  testing::TestHost test = testing::makeTestHost();
  testing::FakeHttpServer server;
  // Answers per model id; a model without one fails with 500.
  std::map<std::string, FakeReply> answers;

  void SetUp() override {
    test.host->dataDir.set(dataDir.path());
    server.setHandler([this](const RecordedRequest& request) {
      const auto it = answers.find(modelOf(request));
      return it == answers.end() ? FakeReply{500, "{}"} : it->second;
    });
  }

  AiServices services() const {
    return {.gemini = {server.baseUrl(), 1000ms, 400ms}, .groq = {server.baseUrl(), 1000ms, 400ms}};
  }

  void useKeys(bool gemini, bool groq) const {
    std::string env;
    if (gemini) env += "GEMINI_API_KEY=" + kGeminiKey + "\n";
    if (groq) env += "GROQ_API_KEY=" + kGroqKey + "\n";
    testing::writeFile(dataDir.path() / ".env", env);
  }

  Args decoded(const char* command, const Json& args) const {
    auto prepared = commandTable().prepare(command, args);
    if (!prepared) ADD_FAILURE() << prepared.error();
    return prepared.value().args;
  }

  Outcome ask(const Json& mesaje, const Json& maxTokens = nullptr) const {
    return askTeacher(*test.host,
                      decoded("profesor_cere", {{"mesaje", mesaje}, {"maxTokens", maxTokens}}),
                      services());
  }

  Outcome transcribe(const std::string& png) const {
    return transcribeBoard(*test.host, decoded("tabla_transcrie", {{"png", png}}), services());
  }

  std::vector<std::string> models() const {
    std::vector<std::string> result;
    for (const auto& request : server.requests()) result.push_back(modelOf(request));
    return result;
  }
};

const Json kQuestion = Json::array({{{"rol", "user"}, {"text", "Cât face?"}}});

Json geminiBodyOf(const Json& contents, std::uint32_t maxOutputTokens) {
  return {{"contents", contents},
          {"generationConfig", {{"temperature", 0.3}, {"maxOutputTokens", maxOutputTokens}}}};
}

TEST_F(RelayTest, GeminiGetsTheConversationWithSystemTextAndMappedRoles) {
  useKeys(true, true);
  answers["gemini-3.5-flash"] = testing::geminiAnswer("  Gândește-te la viteză.\n");
  const Json mesaje = {{{"rol", "system"}, {"text", "Ești profesor."}},
                       {{"rol", "user"}, {"text", "Salut"}},
                       {{"rol", "assistant"}, {"text", "Bună!"}},
                       {{"rol", "system"}, {"text", "Nu da rezultatul."}},
                       {{"rol", "elev"}, {"text", "Ajută-mă"}}};
  const Outcome answer = ask(mesaje);
  ASSERT_TRUE(answer.isOk()) << answer.error();
  EXPECT_EQ(answer.value(), "Gândește-te la viteză.");

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const RecordedRequest& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, geminiTarget("gemini-3.5-flash"));
  EXPECT_EQ(request.header("x-goog-api-key"), kGeminiKey);
  EXPECT_EQ(request.header("content-type"), "application/json");
  EXPECT_FALSE(request.hasHeader("authorization"));
  EXPECT_FALSE(request.hasHeader("user-agent"));
  Json expected = geminiBodyOf({{{"role", "user"}, {"parts", {{{"text", "Salut"}}}}},
                                {{"role", "model"}, {"parts", {{{"text", "Bună!"}}}}},
                                {{"role", "user"}, {"parts", {{{"text", "Ajută-mă"}}}}}},
                               8192);
  expected["systemInstruction"] = {{"parts", {{{"text", "Ești profesor.\n\nNu da rezultatul."}}}}};
  EXPECT_EQ(request.json(), expected);
}

TEST_F(RelayTest, GroqGetsEveryMessageWithRolesUnchanged) {
  useKeys(false, true);
  answers["openai/gpt-oss-120b"] = testing::groqAnswer("\tRăspuns ");
  const Json mesaje = {{{"rol", "system"}, {"text", "Ești profesor."}},
                       {{"rol", "assistant"}, {"text", "Bună!"}},
                       {{"rol", "elev"}, {"text", "Ajută-mă"}}};
  const Outcome answer = ask(mesaje);
  ASSERT_TRUE(answer.isOk()) << answer.error();
  EXPECT_EQ(answer.value(), "Răspuns");

  // Only a Groq key: Gemini is never asked.
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const RecordedRequest& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, kGroqTarget);
  EXPECT_EQ(request.header("authorization"), "Bearer " + kGroqKey);
  EXPECT_EQ(request.header("user-agent"), "kovra-app");
  EXPECT_EQ(request.header("content-type"), "application/json");
  EXPECT_FALSE(request.hasHeader("x-goog-api-key"));
  EXPECT_EQ(request.json(), (Json{{"model", "openai/gpt-oss-120b"},
                                  {"messages",
                                   {{{"role", "system"}, {"content", "Ești profesor."}},
                                    {{"role", "assistant"}, {"content", "Bună!"}},
                                    {{"role", "elev"}, {"content", "Ajută-mă"}}}},
                                  {"temperature", 0.3},
                                  {"max_completion_tokens", 1200}}));
}

TEST_F(RelayTest, AConversationWithoutSystemTextSendsNoSystemInstruction) {
  useKeys(true, false);
  answers["gemini-3.5-flash"] = testing::geminiAnswer("Da.");
  ASSERT_TRUE(ask(kQuestion).isOk());
  EXPECT_EQ(server.requests().at(0).json(),
            geminiBodyOf({{{"role", "user"}, {"parts", {{{"text", "Cât face?"}}}}}}, 8192));
}

TEST_F(RelayTest, OutputLimitsFollowMaxTokens) {
  useKeys(true, true);  // Gemini fails on every model, so both services see the request
  answers["openai/gpt-oss-120b"] = testing::groqAnswer("ok");
  const struct {
    Json maxTokens;
    int gemini;
    int groq;
  } cases[] = {// unsigned, as a number in the page's JSON text decodes
               {nullptr, 8192, 1200},
               {2500u, 8192, 2500},
               {9000u, 9000, 9000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxTokens.dump());
    const std::size_t before = server.requests().size();
    ASSERT_TRUE(ask(kQuestion, c.maxTokens).isOk());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), before + 5);
    EXPECT_EQ(requests[before].json()["generationConfig"]["maxOutputTokens"], c.gemini);
    EXPECT_EQ(requests.back().json()["max_completion_tokens"], c.groq);
  }
}

// Each way a model can fail, put on the first model of both services: the relay moves on.
TEST_F(RelayTest, EveryKindOfFailureMovesOnToTheNextModel) {
  const struct {
    const char* what;
    FakeReply gemini;
    FakeReply groq;
  } failures[] = {
      {"rate limited", {429, "{}"}, {429, "{}"}},
      {"server error", {500, "{\"error\":\"x\"}"}, {500, "{}"}},
      {"not JSON", {200, "<html>"}, {200, "<html>"}},
      {"blank text", testing::geminiAnswer(" \n\t"), testing::groqAnswer("  ")},
      {"no text",
       {200, R"({"candidates":[{"content":{"parts":[{"inlineData":{}}]}}]})"},
       {200, R"({"choices":[{"message":{"content":null}}]})"}},
      {"no candidates or choices", {200, R"({"candidates":[]})"}, {200, R"({"choices":[]})"}},
      {"time-out",
       {200, testing::geminiAnswer("late").body, 3s},
       {200, testing::groqAnswer("late").body, 3s}},
  };
  useKeys(true, false);
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    answers = {{"gemini-3.5-flash", failure.gemini},
               {"gemini-flash-latest", testing::geminiAnswer("Gemini 2")},
               {"openai/gpt-oss-120b", failure.groq},
               {"qwen/qwen3.8-27b", testing::groqAnswer("Groq 2")}};
    const std::size_t before = server.requests().size();
    EXPECT_EQ(ask(kQuestion).value(), "Gemini 2");
    EXPECT_EQ(server.requests().size(), before + 2);
  }
  useKeys(false, true);
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    answers = {{"openai/gpt-oss-120b", failure.groq},
               {"qwen/qwen3.8-27b", testing::groqAnswer("Groq 2")}};
    const std::size_t before = server.requests().size();
    EXPECT_EQ(ask(kQuestion).value(), "Groq 2");
    EXPECT_EQ(server.requests().size(), before + 2);
  }
}

TEST_F(RelayTest, ModelsAreTriedInOrderAndTheFinalTextsDependOnTheKeys) {
  // Nothing answers: both services' lists are walked in their order.
  useKeys(true, true);
  EXPECT_EQ(ask(kQuestion).error(), kTeacherAway);
  EXPECT_EQ(models(), (std::vector<std::string>{"gemini-3.5-flash", "gemini-flash-latest",
                                                "gemini-flash-lite-latest", "gemini-2.5-flash",
                                                "openai/gpt-oss-120b", "qwen/qwen3.8-27b"}));

  // Only Gemini, all failing: the pupil is told to add a Groq key.
  useKeys(true, false);
  const std::size_t before = server.requests().size();
  EXPECT_EQ(ask(kQuestion).error(), kNoGroqKey);
  EXPECT_EQ(server.requests().size(), before + 4);

  // No key: no request at all.
  useKeys(false, false);
  EXPECT_EQ(ask(kQuestion).error(), kNoGroqKey);
  EXPECT_EQ(server.requests().size(), before + 4);
}

TEST_F(RelayTest, GeminiPartsAreJoinedWithoutSeparator) {
  useKeys(true, false);
  answers["gemini-3.5-flash"] = {
      200, R"({"candidates":[{"content":{"parts":[{"text":"Viteza"},{"thought":true},
              {"text":" crește. "}]}},{"content":{"parts":[{"text":"altceva"}]}}]})"};
  EXPECT_EQ(ask(kQuestion).value(), "Viteza crește.");
}

TEST_F(RelayTest, MalformedMessagesAreRefusedBeforeAnyRequest) {
  useKeys(true, true);
  const struct {
    Json mesaje;
    const char* why;
  } cases[] = {
      {Json::array({"text"}), "invalid type: \"text\", expected struct Mesaj"},
      {Json::array({{{"text", "x"}}}), "missing field `rol`"},
      {Json::array({{{"rol", "user"}}}), "missing field `text`"},
      {Json::array({{{"rol", "user"}, {"text", 3}}}),
       "invalid type: 3, expected a string (field `text`)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ask(c.mesaje).error(), invalidArgText("profesor_cere", "mesaje", c.why));
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(RelayTest, TheCommandsUseTheStandInsOfTheCommandLine) {
  useKeys(true, true);
  answers["gemini-3.5-flash"] = testing::geminiAnswer("Citit de pe tablă.");
  test.host->standInAiServices.set(localStandInServices(server.baseUrl(), server.baseUrl()));
  const Outcome answer =
      profesor_cere(*test.host, decoded("profesor_cere", {{"mesaje", kQuestion}}));
  ASSERT_TRUE(answer.isOk()) << answer.error();
  EXPECT_EQ(answer.value(), "Citit de pe tablă.");
  const Outcome transcription =
      tabla_transcrie(*test.host, decoded("tabla_transcrie", {{"png", "iVBOR"}}));
  ASSERT_TRUE(transcription.isOk()) << transcription.error();
  EXPECT_EQ(models(), (std::vector<std::string>{"gemini-3.5-flash", "gemini-3.5-flash"}));
}

TEST_F(RelayTest, RealServicesUseHttpsAndTheirTimeOuts) {
  const AiServices& real = realAiServices();
  EXPECT_EQ(real.gemini.baseUrl, "https://generativelanguage.googleapis.com");
  EXPECT_EQ(real.groq.baseUrl, "https://api.groq.com");
  EXPECT_EQ(real.gemini.connectTimeout, 10s);
  EXPECT_EQ(real.groq.connectTimeout, 10s);
  EXPECT_EQ(real.gemini.requestTimeout, 45s);
  EXPECT_EQ(real.groq.requestTimeout, 120s);
}

const std::string kInstruction =
    "Transcrie fidel în text rezolvarea scrisă de mână din imagine (o problemă de fizică, în "
    "limba română). Păstrează ordinea rândurilor, formulele, numerele și unitățile exact cum "
    "sunt scrise, chiar dacă sunt greșite. Nu corecta și nu completa nimic. Dacă un fragment nu "
    "se poate citi, scrie [neclar]. Răspunde doar cu transcrierea.";

using TranscriptionTest = RelayTest;

TEST_F(TranscriptionTest, SendsTheInstructionAndTheImageWithoutItsPrefixes) {
  useKeys(true, true);
  answers["gemini-3.5-flash"] = testing::geminiAnswer(" v = d / t \n");
  const struct {
    std::string png;
    std::string sent;
  } cases[] = {
      {"data:image/png;base64,iVBORw0KGgo=", "iVBORw0KGgo="},
      {"data:image/png;base64,data:image/png;base64,iVBO", "iVBO"},
      {"iVBORw0KGgo=", "iVBORw0KGgo="},
      {"xdata:image/png;base64,AB", "xdata:image/png;base64,AB"},
      {"data:image/png;base64,", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.png);
    EXPECT_EQ(transcribe(c.png).value(), "v = d / t");
    const RecordedRequest request = server.requests().back();
    EXPECT_EQ(request.target, geminiTarget("gemini-3.5-flash"));
    EXPECT_EQ(request.header("x-goog-api-key"), kGeminiKey);
    EXPECT_EQ(request.json(),
              (Json{{"contents",
                     {{{"parts",
                        {{{"text", kInstruction}},
                         {{"inline_data", {{"mime_type", "image/png"}, {"data", c.sent}}}}}}}}}}));
  }
}

TEST_F(TranscriptionTest, UsesGeminiOnlyAndNamesWhatIsMissing) {
  // Only a Groq key: refused without a request.
  useKeys(false, true);
  EXPECT_EQ(transcribe("AAAA").error(), kNoGeminiKey);
  EXPECT_TRUE(server.requests().empty());

  // Blank and empty answers move on; when no model reads the board, Groq is not asked.
  useKeys(true, true);
  answers = {{"gemini-3.5-flash", testing::geminiAnswer("   ")},
             {"gemini-flash-latest", testing::geminiAnswer("")},
             {"gemini-flash-lite-latest", testing::geminiAnswer("F = m · a")}};
  EXPECT_EQ(transcribe("AAAA").value(), "F = m · a");
  answers.clear();
  EXPECT_EQ(transcribe("AAAA").error(), kBoardUnread);
  EXPECT_EQ(models(), (std::vector<std::string>{"gemini-3.5-flash", "gemini-flash-latest",
                                                "gemini-flash-lite-latest", "gemini-3.5-flash",
                                                "gemini-flash-latest", "gemini-flash-lite-latest",
                                                "gemini-2.5-flash"}));
}

// Two teacher questions on the worker pool: the server holds both answers until it has seen
// both requests, so they can only finish if they were in flight together; meanwhile the
// window's own commands are still served.
TEST_F(RelayTest, TwoQuestionsRunTogetherWhileOtherCommandsAreServed) {
  useKeys(true, false);
  server.setHandler([](const RecordedRequest& request) {
    FakeReply reply = testing::geminiAnswer(
        "Despre: " + request.json()["contents"][0]["parts"][0]["text"].get<std::string>());
    reply.holdUntilReleased = true;
    return reply;
  });
  const auto question = [](const char* text) {
    return Json::array({{{"rol", "user"}, {"text", text}}});
  };
  std::promise<Outcome> first, second;
  {
    WorkerPool pool(2);
    pool.submit([&] { first.set_value(ask(question("viteză"))); });
    pool.submit([&] { second.set_value(ask(question("masă"))); });
    ASSERT_TRUE(server.waitForRequests(2, 5s));

    const Outcome status = commandTable().invoke(*test.host, "chei_stare", Json::object());
    EXPECT_EQ(status.value(), (Json{{"gemini", true}, {"groq", false}}));
    EXPECT_TRUE(commandTable().invoke(*test.host, "pagina_cheie", {{"serviciu", "groq"}}).isOk());
    server.release();
  }
  EXPECT_EQ(first.get_future().get().value(), "Despre: viteză");
  EXPECT_EQ(second.get_future().get().value(), "Despre: masă");
}

}  // namespace
}  // namespace kovra

#include "engine/animation/layer_reader.h"

#include <algorithm>

#include "engine/animation/graph_walk.h"
#include "engine/animation/routes.h"
#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace engine::graph {
namespace {

/// Longer signs first, so that "<=" is not taken for "<".
constexpr std::pair<std::string_view, Comparison> kSigns[] = {
    {"<=", Comparison::LessOrEqual}, {">=", Comparison::GreaterOrEqual},
    {"==", Comparison::Equal},       {"!=", Comparison::NotEqual},
    {"<", Comparison::Less},         {">", Comparison::Greater}};

/// Wherever the file takes a list, one item may stand for it.
std::span<const Json> OneOrMany(const Json& json) {
  // The span points into the argument, or at the argument itself, so the value must outlive the
  // loop over it. Null gives an empty span.
  if (json.IsArray()) return json.Items();
  return {&json, json.IsNull() ? 0u : 1u};
}

// Good for one layer only: Read fills the members and finally moves the layer out.
class LayerReader {
 public:
  LayerReader(Graph& graph, FieldReader& reader) : _graph(graph), _reader(reader) {}

  Layer Read(const Json& json) {
    std::string defaultState;
    Json states, transitions, routes;
    _layer.name = "Base Layer";
    Fields fields;
    fields("name", _layer.name);
    fields("weight", _layer.weight);
    fields("additive", _layer.additive);
    fields("mask", _layer.mask);
    fields("default", defaultState);
    fields("fade", _fadeSeconds);
    fields("behaviours", _behaviours);
    fields("states", states);
    fields("transitions", transitions);
    fields("routes", routes);
    fields.Read(json, _reader);
    // StateNamed falls back on state 0, so nothing below may run without a state.
    if (states.Entries().empty()) {
      _reader.Fail("a layer needs at least one state");
      return {};
    }

    // Every state gets its index before any transition is read, so a transition may name a state
    // written further down. No state is added after this, which keeps references into the list
    // valid and the indices equal to those of the JSON entries.
    for (const auto& [name, state] : states.Entries()) _layer.states.push_back({.name = name});
    _junctions.resize(_layer.states.size());
    _nexts.resize(_layer.states.size());
    if (!defaultState.empty()) _layer.defaultState = StateNamed(defaultState);

    // In order of priority.
    for (const Json& transition : transitions.Items()) ReadSharedTransition(transition);
    // Fills _junctions as well, which the routes need complete, since a route may pass through any
    // state.
    for (std::size_t i = 0; i < _layer.states.size(); ++i) ReadState(i, states.Entries()[i].second);
    for (const auto& [trigger, destinations] : routes.Entries()) ReadRoute(trigger, destinations);
    // Held back until now so that a state's onward transition comes after its own, shared and
    // routed ones.
    for (std::size_t i = 0; i < _layer.states.size(); ++i) {
      if (_nexts[i]) _layer.states[i].transitions.push_back(*_nexts[i]);
    }

    // Has to wait until the last transition is in place, or states reached only by a route or by
    // "next" would be reported.
    for (const int state : UnreachableStates(_layer)) {
      _reader.Fail(Format("the state \"{0}\" cannot be reached", _layer.states[state].name));
    }
    return std::move(_layer);
  }

 private:
  void ReadState(std::size_t index, const Json& json) {
    State& state = _layer.states[index];
    const FieldReader::Scope scope(_reader, "states." + state.name);
    std::string speedBy;
    Json clip, blend, transitions, next, roads;
    Fields fields;
    fields("clip", clip);
    fields("blend", blend);
    fields("speed", state.speed);
    fields("speedBy", speedBy);
    fields("transitions", transitions);
    fields("next", next);
    fields("roads", roads);
    fields("behaviours", state.behaviours);
    fields("enteredByCode", state.enteredByCode);
    fields.Read(json, _reader);

    // An absent "clip" differs from a null one. State "run" written as {} plays the clip "run",
    // while {"clip": null} gives it an empty motion.
    const bool namesClip = std::ranges::any_of(json.Entries(), [](const auto& entry) { return entry.first == "clip"; });
    state.motion = ReadMotion(!blend.IsNull() ? blend : namesClip ? clip : Json(state.name));
    if (!speedBy.empty()) state.speedParameter = ParameterNamed(speedBy);
    // The layer's behaviours come before the state's own.
    state.behaviours.insert(state.behaviours.begin(), _behaviours.begin(), _behaviours.end());
    for (const Json& transition : OneOrMany(transitions)) state.transitions.push_back(ReadWritten(transition));
    // Roads skip the default exit time of ReadWritten: AddRoute will give them a trigger to wait
    // for, and they should not wait for the clip's end as well.
    for (const Json& road : OneOrMany(roads)) _junctions[index].roads.push_back(ReadTransition(road));
    if (next.IsNull()) return;
    Transition& onward = _nexts[index].emplace(ReadTransition(next));
    // Unlike in ReadWritten, the default applies even when "next" has conditions.
    onward.exitTime = onward.exitTime.value_or(1);
    _junctions[index].next = onward.to;
  }

  // Takes a copy because "from" is removed before the rest is parsed as an ordinary transition,
  // which declares no such field.
  void ReadSharedTransition(Json json) {
    const FieldReader::Scope scope(_reader, "transitions." + json["to"].AsString());
    const Json from = json["from"];
    json.Remove("from");
    const Transition transition = ReadWritten(json);
    if (from.IsNull()) _reader.Fail("needs \"from\"");
    if (from.AsString() != "*") {
      // A missing "from" ends up here too and adds nothing, since null yields no names.
      for (const Json& name : OneOrMany(from))
        _layer.states[StateNamed(name.AsString())].transitions.push_back(transition);
      return;
    }
    // With "*", each state except the destination gets a copy, so the layer does not restart a
    // state from itself.
    State& destination = _layer.states[transition.to];
    for (State& state : _layer.states) {
      if (&state != &destination) state.transitions.push_back(transition);
    }
    // The destination has no copy that could use up these triggers, so they are listed on it
    // instead. For "*" to "hit" when "hurt", "hit" absorbs "hurt".
    for (const Condition& condition : transition.conditions) {
      if (IsTrigger(condition.parameter)) destination.absorbedTriggers.push_back(condition.parameter);
    }
  }

  void ReadRoute(const std::string& trigger, const Json& json) {
    const FieldReader::Scope scope(_reader, "routes." + trigger);
    std::vector<int> destinations;
    for (const Json& name : OneOrMany(json)) destinations.push_back(StateNamed(name.AsString()));
    AddRoute(_layer, _junctions, ParameterNamed(trigger), destinations);
  }

  /// A transition that stands by itself. With nothing else to wait for, it waits for the clip's end.
  Transition ReadWritten(const Json& json) {
    Transition transition = ReadTransition(json);
    // {"to": "idle"} gets exit time 1, {"to": "idle", "exit": 0.5} keeps 0.5, and one with "when"
    // but no "exit" stays without an exit time.
    if (transition.conditions.empty()) transition.exitTime = transition.exitTime.value_or(1);
    return transition;
  }

  // Accepts a bare state name or an object. The layer's fade is the starting value, so "fade" is
  // needed only to differ from it.
  Transition ReadTransition(const Json& json) {
    Transition transition{.fadeSeconds = _fadeSeconds};
    std::string to = json.AsString();
    Json when;
    if (!json.IsString()) {
      Fields fields;
      fields.Required("to", to);
      fields("when", when);
      fields("exit", transition.exitTime);
      fields("fade", transition.fadeSeconds);
      fields("start", transition.startTime);
      fields("keepPhase", transition.keepsPhase);
      fields.Read(json, _reader);
    }
    transition.to = StateNamed(to);
    for (const Json& condition : OneOrMany(when)) transition.conditions.push_back(ReadCondition(condition.AsString()));
    return transition;
  }

  // "speed >= 0.5" finds ">=" at 6, reads 0.5 from position 8 on and looks up "speed". A bad
  // number is reported and becomes 0.
  Condition ReadCondition(std::string_view text) {
    for (const auto& [sign, comparison] : kSigns) {
      const std::size_t place = text.find(sign);
      if (place == text.npos) continue;
      const std::optional<double> threshold = ParseNumber(Trim(text.substr(place + sign.size())));
      if (!threshold) _reader.Fail(Format("\"{0}\" must end in a number", text));
      return {ParameterNamed(Trim(text.substr(0, place))), comparison, static_cast<float>(threshold.value_or(0))};
    }
    // Reached only without a comparison sign, so this "!" is not part of "!=". "!grounded" tests
    // for equality and "grounded" for inequality with the condition's default threshold.
    if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), Comparison::Equal};
    return {ParameterNamed(text), Comparison::NotEqual};
  }

  // Calls itself for each point, so a blend may hold clips, grids or further blends. Null is a
  // valid motion with no clip.
  Motion ReadMotion(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsString()) return {.clip = ClipNamed(json.AsString())};
    // Two parameters in "by" mark a grid; a single name marks a row of points.
    if (json["by"].IsArray()) return ReadGrid(json);
    Motion blend{.parameter = ParameterNamed(json["by"].AsString())};
    for (const Json& point : json["points"].Items()) AddPoint(blend, point[0], ReadMotion(point[1]));
    if (blend.children.empty()) _reader.Fail("a blend needs \"points\"");
    return blend;
  }

  /// A blend of rows, each a blend of clips.
  Motion ReadGrid(const Json& json) {
    const Json::Array& rows = json["grid"].Items();
    // The outer blend follows the second parameter and each row the first. With "by" ["side",
    // "ahead"], "ahead" chooses between rows and "side" between the cells of a row.
    Motion grid{.parameter = ParameterNamed(json["by"][1].AsString())};
    if (rows.empty() || rows.size() != json["y"].Items().size()) _reader.Fail("a grid needs one row for each \"y\"");
    for (std::size_t y = 0; y < rows.size(); ++y) {
      const Json::Array& cells = rows[y].Items();
      if (cells.size() != json["x"].Items().size()) _reader.Fail("a grid's row needs one clip for each \"x\"");
      Motion row{.parameter = ParameterNamed(json["by"][0].AsString())};
      for (std::size_t x = 0; x < cells.size(); ++x) AddPoint(row, json["x"][x], ReadMotion(cells[x]));
      AddPoint(grid, json["y"][y], std::move(row));
    }
    return grid;
  }

  // Thresholds must rise strictly, so 0, 0.5, 0.5 is reported at the third point. The point is
  // added even then, which keeps thresholds and children equally long.
  void AddPoint(Motion& blend, const Json& threshold, Motion child) {
    if (!threshold.IsNumber() || (!blend.thresholds.empty() && threshold.AsFloat() <= blend.thresholds.back())) {
      _reader.Fail("the points of a blend must be rising numbers");
    }
    blend.thresholds.push_back(threshold.AsFloat());
    blend.children.push_back(std::move(child));
  }

  /// An unknown name is reported and stands for the first state, so that reading can go on.
  int StateNamed(std::string_view name) {
    const int state = _layer.FindState(name);
    if (state == kNone) _reader.Fail(Format("there is no state \"{0}\"", name));
    return std::max(state, 0);
  }

  // Unlike StateNamed, this returns kNone for an unknown name, so whoever indexes the parameters
  // with it must check first, as IsTrigger does.
  int ParameterNamed(std::string_view name) {
    const int parameter = _graph.FindParameter(name);
    if (parameter == kNone) _reader.Fail(Format("there is no parameter \"{0}\"", name));
    return parameter;
  }

  bool IsTrigger(int parameter) const {
    return parameter != kNone && _graph.parameters[parameter].type == ParameterType::Trigger;
  }

  // Gives a clip one index however often it is named. With "idle" and "run" listed, "run" gives 1,
  // and "jump" is appended and gives 2. Names are only appended, so indices handed out earlier
  // stay valid.
  int ClipNamed(const std::string& name) {
    std::vector<std::string>& names = _graph.clipNames;
    const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (index == std::ssize(names)) names.push_back(name);
    return index;
  }

  Graph& _graph;
  FieldReader& _reader;
  Layer _layer;
  // Must be read before any transition, since ReadTransition copies it.
  float _fadeSeconds = 0;
  std::vector<std::string> _behaviours;
  // One entry for each state, by the same index; likewise _nexts.
  std::vector<Junction> _junctions;
  std::vector<std::optional<Transition>> _nexts;
};

}  // namespace

Layer ReadLayer(const Json& json, Graph& graph, FieldReader& reader) { return LayerReader(graph, reader).Read(json); }

}  // namespace engine::graph
